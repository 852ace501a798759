#include "board/board_accessible_names.h"

#include "board/board_controls.h"
#include "check/board_model.h"
#include "platform/rtl/string_table.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"

namespace {

StringId Offset(StringId first, int offset)
{
    return static_cast<StringId>(static_cast<int>(first) + offset);
}

StringId ColourOf(Layer layer)
{
    switch (layer) {
    case Layer::Red:
        return StringId::SMarkerRed;
    case Layer::Green:
        return StringId::SMarkerGreen;
    case Layer::Blue:
        return StringId::SMarkerBlue;
    }
    throw Exception("Unknown marker layer");
}

// The pattern with each %s replaced, in order, by the next of the pieces.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> pieces)
{
    std::string result;
    auto piece = pieces.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%s") == 0 && piece != pieces.end()) {
            result += *piece++;
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace

std::string FieldAccessibleName(int field)
{
    return LoadResString(Offset(StringId::SFieldName1, FieldAt(field).Number - 1));
}

std::string MarkerAccessibleName(Layer layer, int ring)
{
    const RingPosition& position = RingAt(ring);
    return Fill(LoadResString(StringId::SMarkerName),
        { LoadResString(ColourOf(layer)),
            LoadResString(Offset(StringId::SLineName1, LineAt(position.Line).Number - 1)) });
}

void NameBoardControls(const BoardControls& board)
{
    for (const BoardField& field : Fields())
        board.Field(field.Number).SetAccessibleName(FieldAccessibleName(field.Number));
    for (const RingPosition& position : Ring())
        for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
            board.Marker(layer, position.Index).SetAccessibleName(MarkerAccessibleName(layer, position.Index));
    board.Centre->SetAccessibleName(std::to_string(CentreValue));
}
