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

// The pattern with each %s replaced, in order, by the next of the pieces (a %s left over stays as it is). The text
// between them goes in whole: one call per piece of text, not per character.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> pieces)
{
    std::string result;
    auto piece = pieces.begin();
    std::size_t from = 0;
    for (std::size_t at = pattern.find("%s"); at != std::string::npos && piece != pieces.end();
         at = pattern.find("%s", from)) {
        result.append(pattern, from, at - from);
        result += *piece++;
        from = at + 2;
    }
    result.append(pattern, from, std::string::npos);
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

LineStates ReadLineStates(const BoardControls& board)
{
    LineStates states {};
    for (const BoardLine& line : Lines()) {
        // Both ends of a line show the same colour; the first end is read.
        int end = line.FirstEnd;
        LineState state = LineState::Unchecked;
        if (board.Marker(Layer::Blue, end).Visible() || board.Marker(Layer::Green, end).Visible())
            state = LineState::Right;
        else if (board.Marker(Layer::Red, end).Visible())
            state = LineState::Wrong;
        states[static_cast<std::size_t>(line.Number - 1)] = state;
    }
    return states;
}

namespace {

std::string LineName(int line)
{
    return LoadResString(Offset(StringId::SLineName1, line - 1));
}

// The names of the lines in the given state, in the check's order, separated by commas.
std::string LinesIn(const LineStates& lines, LineState state)
{
    std::string names;
    for (const BoardLine& line : Lines())
        if (lines[static_cast<std::size_t>(line.Number - 1)] == state)
            names += (names.empty() ? "" : ", ") + LineName(line.Number);
    return names;
}

} // namespace

std::string CheckDescription(const LineStates& lines)
{
    std::string right = LinesIn(lines, LineState::Right);
    std::string wrong = LinesIn(lines, LineState::Wrong);
    if (wrong.empty())
        return right.empty() ? std::string() : LoadResString(StringId::SAllLinesRight);
    std::string description = Fill(LoadResString(StringId::SLinesWrong), { wrong });
    if (!right.empty())
        description = Fill(LoadResString(StringId::SLinesRight), { right }) + " " + description;
    return description;
}

std::string FieldDescription(int field, const LineStates& lines)
{
    std::string description;
    for (const BoardLine& line : Lines()) {
        bool through = false;
        for (const Summand& summand : line.Summands)
            through = through || summand.Field == field;
        LineState state = lines[static_cast<std::size_t>(line.Number - 1)];
        if (!through || state == LineState::Unchecked)
            continue;
        StringId pattern = state == LineState::Right ? StringId::SLineRight : StringId::SLineWrong;
        description += (description.empty() ? "" : ", ") + Fill(LoadResString(pattern), { LineName(line.Number) });
    }
    return description.empty() ? description : description + ".";
}

void DescribeBoardControls(const BoardControls& board, TControl& checkButton)
{
    LineStates lines = ReadLineStates(board);
    checkButton.SetAccessibleDescription(CheckDescription(lines));
    for (const BoardField& field : Fields())
        board.Field(field.Number).SetAccessibleDescription(FieldDescription(field.Number, lines));
}
