#include "check/sum_check.h"

#include "check/board_model.h"
#include "check/check_messages.h"
#include "platform/rtl/extended.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <string>

namespace {

constexpr double ExpectedTotal = 40;
constexpr double LineTarget = 15;
constexpr double WinningCount = 8;

// F1 to F8, at index field - 1.
using FieldValues = std::array<double, FieldCount>;
// L1 to L8, each 0 or 1, at index line - 1.
using LineFlags = std::array<double, LineCount>;

// Steps 1 and 5: reads and converts field 1 to 8 in this order, storing each value as a double. The first field
// that does not convert, or whose value does not fit a double, ends the reading with the error.
FieldValues ReadFields(BoardView& view)
{
    FieldValues values {};
    for (const BoardField& field : Fields())
        values[field.Number - 1] = StoreDouble(StrToFloat(view.ReadFieldText(field.Number)));
    return values;
}

// Step 2: the total of the first reading, accumulated in extended precision and then stored as a double (which
// raises EOverflow beyond the range of a double). A total other than 40 is warned about; the check goes on.
void WarnAboutTotal(BoardView& view, const FieldValues& values)
{
    Extended sum = values[0];
    for (int i = 1; i < FieldCount; ++i)
        sum += values[i];
    const double total = StoreDouble(sum);
    if (total != ExpectedTotal)
        view.ShowMessage(std::string(TotalWarningMessage));
}

// Step 3: one warning per field that holds 5, in field order, each dismissed before the next.
void WarnAboutFives(BoardView& view, const FieldValues& values)
{
    for (const BoardField& field : Fields()) {
        if (values[field.Number - 1] == CentreValue)
            view.ShowMessage(std::string(FiveWarningMessages[field.Number - 1]));
    }
}

// Step 4: after all warnings, "0" goes into every field whose value of the first reading is 5.
void RemoveFives(BoardView& view, const FieldValues& values)
{
    for (const BoardField& field : Fields()) {
        if (values[field.Number - 1] == CentreValue)
            view.WriteFieldText(field.Number, std::string(FiveReplacementText));
    }
}

Extended SummandValue(Summand summand, const FieldValues& values)
{
    return summand.IsCentre() ? Extended(CentreValue) : Extended(values[summand.Field - 1]);
}

// A line's sum, accumulated from left to right in extended precision from the stored doubles.
Extended LineSum(const BoardLine& line, const FieldValues& values)
{
    Extended sum = SummandValue(line.Summands[0], values);
    sum += SummandValue(line.Summands[1], values);
    sum += SummandValue(line.Summands[2], values);
    return sum;
}

bool LineIsRight(const BoardLine& line, const FieldValues& values)
{
    return LineSum(line, values) == LineTarget;
}

// Step 6: for each line in order, the green pair shown and the red pair hidden when it sums to 15, the reverse when
// it does not; green before red, the first end before the second. The blue layer is not touched.
void SetLineMarkers(BoardView& view, const FieldValues& values)
{
    for (const BoardLine& line : Lines()) {
        if (LineIsRight(line, values)) {
            view.ShowMarker(Layer::Green, line.FirstEnd);
            view.ShowMarker(Layer::Green, line.SecondEnd);
            view.HideMarker(Layer::Red, line.FirstEnd);
            view.HideMarker(Layer::Red, line.SecondEnd);
        } else {
            view.HideMarker(Layer::Green, line.FirstEnd);
            view.HideMarker(Layer::Green, line.SecondEnd);
            view.ShowMarker(Layer::Red, line.FirstEnd);
            view.ShowMarker(Layer::Red, line.SecondEnd);
        }
    }
}

// Step 7: each line's sum formed again; its flag becomes 1 when it is 15.
LineFlags ComputeLineFlags(const FieldValues& values)
{
    LineFlags flags {};
    for (const BoardLine& line : Lines()) {
        if (LineIsRight(line, values))
            flags[line.Number - 1] = 1;
    }
    return flags;
}

// Step 8, the count: W = L1 + … + L8.
Extended CountRightLines(const LineFlags& flags)
{
    Extended count = flags[0];
    for (int i = 1; i < LineCount; ++i)
        count += flags[i];
    return count;
}

// Step 8, the win: the sixteen blue markers in ring order. A check never hides them.
void ShowBlueMarkers(BoardView& view)
{
    for (const RingPosition& position : Ring())
        view.ShowMarker(Layer::Blue, position.Index);
}

// Step 9: the closing message; the check ends when it is dismissed.
void ShowClosingMessage(BoardView& view, bool won)
{
    view.ShowMessage(std::string(won ? WinMessage : LossMessage));
}

} // namespace

void RunCheck(BoardView& view)
{
    // The sums need the full 64-bit significand, whatever precision the runtime started with.
    ExtendedPrecisionScope precision;

    const FieldValues firstReading = ReadFields(view); // step 1
    WarnAboutTotal(view, firstReading); // step 2
    WarnAboutFives(view, firstReading); // step 3
    RemoveFives(view, firstReading); // step 4
    const FieldValues secondReading = ReadFields(view); // step 5
    SetLineMarkers(view, secondReading); // step 6
    const LineFlags flags = ComputeLineFlags(secondReading); // step 7
    const bool won = CountRightLines(flags) == WinningCount; // step 8
    if (won)
        ShowBlueMarkers(view);
    ShowClosingMessage(view, won); // step 9
}
