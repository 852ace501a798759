// RunCheck on arbitrary field texts, from an arbitrary marker state.
//
// Input: byte 0 chooses the decimal separator (bit 0: '.' or ',') and whether the player switches it while the
// first message is open (bit 1); byte 1 whether the blue layer starts shown (bit 0); bytes 2 to 5 the red and green
// markers at the start, one bit each; the rest is split at newlines into the texts of fields 1 to 8 (the eighth
// takes whatever remains).
//
// After a check that ends without an error, exactly one colour pair of every line is shown, the blue layer is all
// or nothing, and the closing message agrees with it. A check that ends with an error leaves every marker as it
// was.
#include "check/board_model.h"
#include "check/board_view.h"
#include "check/check_messages.h"
#include "check/sum_check.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

using Markers = std::array<std::array<bool, RingSize>, 3>;

class TrackingView : public BoardView {
public:
    TrackingView(std::array<std::string, FieldCount> texts, const Markers& markers, char switchTo)
        : texts_(std::move(texts))
        , markers_(markers)
        , switchTo_(switchTo)
    {
    }

    std::string ReadFieldText(int field) override { return texts_.at(CheckedField(field)); }
    void WriteFieldText(int field, const std::string& text) override
    {
        if (text != FiveReplacementText)
            Fail("a field was written with something other than \"0\"");
        texts_.at(CheckedField(field)) = text;
    }
    void ShowMarker(Layer layer, int ring) override { markers_.at(static_cast<int>(layer)).at(ring) = true; }
    void HideMarker(Layer layer, int ring) override { markers_.at(static_cast<int>(layer)).at(ring) = false; }
    void ShowMessage(const std::string& text) override
    {
        if (messages_.empty() && switchTo_ != 0)
            FormatSettings.DecimalSeparator = switchTo_;
        messages_.push_back(text);
    }

    const Markers& Shown() const { return markers_; }
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    static int CheckedField(int field)
    {
        if (field < 1 || field > FieldCount)
            Fail("field number out of range");
        return field - 1;
    }

    std::array<std::string, FieldCount> texts_;
    Markers markers_;
    char switchTo_;
    std::vector<std::string> messages_;
};

bool Shown(const Markers& markers, Layer layer, int ring)
{
    return markers[static_cast<int>(layer)][ring];
}

void CheckAfterSuccess(const TrackingView& view, bool blueAtStart)
{
    const Markers& markers = view.Shown();
    bool allRight = true;
    for (const BoardLine& line : Lines()) {
        const bool green = Shown(markers, Layer::Green, line.FirstEnd) && Shown(markers, Layer::Green, line.SecondEnd)
            && !Shown(markers, Layer::Red, line.FirstEnd) && !Shown(markers, Layer::Red, line.SecondEnd);
        const bool red = Shown(markers, Layer::Red, line.FirstEnd) && Shown(markers, Layer::Red, line.SecondEnd)
            && !Shown(markers, Layer::Green, line.FirstEnd) && !Shown(markers, Layer::Green, line.SecondEnd);
        if (green == red)
            Fail("a line shows not exactly one colour pair");
        allRight = allRight && green;
    }
    int blue = 0;
    for (int ring = 0; ring < RingSize; ++ring)
        blue += Shown(markers, Layer::Blue, ring) ? 1 : 0;
    if (blue != 0 && blue != RingSize)
        Fail("the blue layer is partly shown");
    if (blueAtStart && blue == 0)
        Fail("a check hid the blue layer");
    if (view.Messages().empty())
        Fail("no closing message");
    const std::string& closing = view.Messages().back();
    if (closing == WinMessage) {
        if (!allRight || blue != RingSize)
            Fail("a win without every line green and the blue layer shown");
    } else if (closing == LossMessage) {
        if (allRight)
            Fail("a loss with every line green");
        if (!blueAtStart && blue != 0)
            Fail("blue markers shown by a losing check");
    } else {
        Fail("the last message is not a closing message");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const char switchTo = (data[0] & 2) ? (separator == '.' ? ',' : '.') : 0;
    const bool blueAtStart = data[1] & 1;
    Markers start {};
    for (int ring = 0; ring < RingSize; ++ring) {
        start[static_cast<int>(Layer::Red)][ring] = (data[2 + ring / 8] >> (ring % 8)) & 1;
        start[static_cast<int>(Layer::Green)][ring] = (data[4 + ring / 8] >> (ring % 8)) & 1;
        start[static_cast<int>(Layer::Blue)][ring] = blueAtStart;
    }

    std::array<std::string, FieldCount> texts;
    std::size_t field = 0;
    for (std::size_t i = 6; i < size; ++i) {
        if (data[i] == '\n' && field + 1 < FieldCount)
            ++field;
        else
            texts[field] += static_cast<char>(data[i]);
    }

    FormatSettings.DecimalSeparator = separator;
    TrackingView view(texts, start, switchTo);
    try {
        RunCheck(view);
    } catch (const EConvertError&) {
        if (view.Shown() != start)
            Fail("a conversion error changed a marker");
        return 0;
    } catch (const EOverflow& error) {
        if (error.Message() != "Floating point overflow")
            Fail("the overflow error has another text");
        if (view.Shown() != start)
            Fail("an overflow changed a marker");
        return 0;
    }
    CheckAfterSuccess(view, blueAtStart);
    return 0;
}
