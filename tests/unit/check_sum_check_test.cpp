#include "check/sum_check.h"
#include "platform/rtl/extended.h"
#include "platform/rtl/sysutils.h"
#include "tests/unit/check_expected_trace.h"
#include "tests/unit/check_recording_view.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace expected;

// The texts exactly as the player sees them.
const std::string TotalWarning = "VOCE ESTÁ USANDO NÚMEROS INCORRETOS OU REPETIDOS.";
const std::string Win = "PARABÉNS VOCÊ ACABA DE GANHAR.";
const std::string Loss = "NÃO FOI DESTA VEZ. TENTE NOVAMENTE.";
const std::string ConversionError
    = "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA.";

std::string FiveWarning(int field)
{
    return "NÃO UTILIZE O NÚMERO 5 (" + std::to_string(field) + "º CAMPO).";
}

using Texts = std::array<std::string, 8>;

const Texts WinningBoard { "2", "7", "6", "9", "1", "4", "3", "8" };

// Every test starts and ends with the decimal separator it found.
class SumCheck : public ::testing::Test {
protected:
    void SetUp() override { savedSeparator_ = FormatSettings.DecimalSeparator; }
    void TearDown() override { FormatSettings.DecimalSeparator = savedSeparator_; }

private:
    char savedSeparator_ = '.';
};

TEST_F(SumCheck, WinningBoardShowsGreenAndBlueAndCongratulates)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(WinningBoard);
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Reads() + LineMarkers("GGGGGGGG") + BlueMarkers() + Message(Win));
}

TEST_F(SumCheck, RepeatedNumbersThatMakeEveryLineFifteenWin)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(Texts { "6", "2", "7", "6", "4", "3", "8", "4" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Reads() + LineMarkers("GGGGGGGG") + BlueMarkers() + Message(Win));
}

TEST_F(SumCheck, FractionsAndNegativeNumbersCanWin)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(Texts { "11.75", "0.5", "2.75", "-4", "14", "7.25", "9.5", "-1.75" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Reads() + LineMarkers("GGGGGGGG") + BlueMarkers() + Message(Win));
}

TEST_F(SumCheck, WrongTotalIsWarnedAboutAndTheCheckGoesOn)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(Texts { "1", "2", "3", "4", "6", "7", "8", "8" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Message(TotalWarning) + Reads() + LineMarkers("RGRRGRRG") + Message(Loss));
}

TEST_F(SumCheck, TotalBeyondDoubleOnTheWayIsNoErrorWhenItEndsInRange)
{
    // The partial sums reach 2E308, which only extended precision holds; the total itself is 40.
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(Texts { "1E308", "1E308", "-1E308", "-1E308", "10", "10", "10", "10" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Reads() + LineMarkers("RRRRRRRR") + Message(Loss));
}

TEST_F(SumCheck, TotalIsComparedAfterItsStoreToDouble)
{
    // In extended precision the total is 40 + 1E-17; stored as a double it is 40, so there is no warning.
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(Texts { "1E-17", "40", "0", "0", "0", "0", "0", "0" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Reads() + LineMarkers("RRRRRRRR") + Message(Loss));
}

struct FiveForm {
    const char* text;
    char separator;
};

void PrintTo(const FiveForm& form, std::ostream* out)
{
    *out << '"' << form.text << "\" with '" << form.separator << "'";
}

class FiveInFieldThree : public SumCheck, public ::testing::WithParamInterface<FiveForm> { };

// Every way of writing 5 is a 5: warned about after the total, replaced by "0", and the lines through field 3 (the
// top row, the right column and the rising diagonal) are evaluated with 0.
TEST_P(FiveInFieldThree, IsWarnedAboutAndReplacedByZero)
{
    FormatSettings.DecimalSeparator = GetParam().separator;
    RecordingView view(Texts { "2", "7", GetParam().text, "9", "1", "4", "3", "8" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(),
        Reads() + Message(TotalWarning) + Message(FiveWarning(3)) + Write(3, "0") + Reads() + LineMarkers("RGGGGRGR")
            + Message(Loss));
    EXPECT_EQ(view.FieldText(3), "0");
}

INSTANTIATE_TEST_SUITE_P(Forms, FiveInFieldThree,
    ::testing::Values(FiveForm { "5", '.' }, FiveForm { "05", '.' }, FiveForm { "+5", '.' }, FiveForm { " 5", '.' },
        FiveForm { "5 ", '.' }, FiveForm { "  5  ", '.' }, FiveForm { "5.", '.' }, FiveForm { "5.0", '.' },
        FiveForm { "5.000", '.' }, FiveForm { "5,0", ',' }, FiveForm { "5,", ',' }, FiveForm { "5E", '.' },
        FiveForm { "5E+", '.' }, FiveForm { "5e-", '.' }, FiveForm { "0.5E1", '.' }, FiveForm { "50e-1", '.' },
        FiveForm { "0005.", '.' }));

TEST_F(SumCheck, FiveInEveryFieldGivesEightWarningsInFieldOrderThenEightResets)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(Texts { "5", "5", "5", "5", "5", "5", "5", "5" });
    RunCheck(view);
    std::string warnings;
    std::string writes;
    for (int field = 1; field <= 8; ++field) {
        warnings += Message(FiveWarning(field));
        writes += Write(field, "0");
    }
    // The total is 40, so there is no total warning.
    EXPECT_EQ(view.Trace(), Reads() + warnings + writes + Reads() + LineMarkers("RRRRRRRR") + Message(Loss));
}

TEST_F(SumCheck, BlueMarkersStayThroughALaterLosingCheck)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(WinningBoard);
    RunCheck(view);
    view.ClearTrace();
    view.SetFieldText(1, "3");
    RunCheck(view);
    // The total is 41; the top row, the left column and the falling diagonal turn red.
    EXPECT_EQ(view.Trace(), Reads() + Message(TotalWarning) + Reads() + LineMarkers("RGGRGGRG") + Message(Loss));
    for (int ring = 0; ring < 16; ++ring)
        EXPECT_TRUE(view.MarkerShown(Layer::Blue, ring)) << "ring " << ring;
    for (int ring : { 5, 15, 1, 11, 0, 8 }) {
        EXPECT_TRUE(view.MarkerShown(Layer::Red, ring)) << "ring " << ring;
        EXPECT_FALSE(view.MarkerShown(Layer::Green, ring)) << "ring " << ring;
    }
}

TEST_F(SumCheck, CommaSquareMissesFifteenInTheOuterColumns)
{
    // An exact magic square in decimals; in extended precision the left column sums to 15 - 2^-50 and the right
    // column to 15 + 2^-50, while the total still stores as 40.
    FormatSettings.DecimalSeparator = ',';
    RecordingView view(Texts { "4,1", "6,7", "4,2", "5,1", "4,9", "5,8", "3,3", "5,9" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Reads() + LineMarkers("GGGRGRGG") + Message(Loss));
}

struct FailingBoard {
    const char* name;
    char separator;
    Texts texts;
    int readsBeforeError;
};

void PrintTo(const FailingBoard& board, std::ostream* out)
{
    *out << board.name;
}

class ConversionFailure : public SumCheck, public ::testing::WithParamInterface<FailingBoard> { };

// The first reading stops at the first field that is not a number: nothing is shown, written or changed.
TEST_P(ConversionFailure, StopsAtTheFieldAndChangesNothing)
{
    FormatSettings.DecimalSeparator = GetParam().separator;
    RecordingView view(GetParam().texts);
    try {
        RunCheck(view);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), ConversionError);
    }
    EXPECT_EQ(view.Trace(), Reads(GetParam().readsBeforeError));
}

INSTANTIATE_TEST_SUITE_P(Boards, ConversionFailure,
    ::testing::Values(FailingBoard { "AllEmpty", '.', {}, 1 },
        FailingBoard { "LetterInFieldFour", '.', { "2", "7", "6", "X", "1", "4", "3", "8" }, 4 },
        FailingBoard { "EmptyFieldFour", '.', { "2", "7", "6", "", "", "", "", "" }, 4 },
        FailingBoard { "CommaWherePointIsExpected", '.', { "2", "7", "6", "9", "1", "4", "3", "8,0" }, 8 },
        FailingBoard { "PointWhereCommaIsExpected", ',', { "2", "7", "6.0", "9", "1", "4", "3", "8" }, 3 },
        FailingBoard { "TwoSeparators", '.', { "2", "7.0.0", "6", "9", "1", "4", "3", "8" }, 2 },
        FailingBoard { "FiveBehindALetter", '.', { "5", "5", "5", "5", "5", "5", "5", "5x" }, 8 },
        FailingBoard { "ExponentOf5000", '.', { "1E5000", "7", "6", "9", "1", "4", "3", "8" }, 1 },
        FailingBoard { "NegativeExponentOf5000", '.', { "2", "1E-5000", "6", "9", "1", "4", "3", "8" }, 2 },
        FailingBoard { "BeyondExtended", '.', { "2", "7", "1E4999", "9", "1", "4", "3", "8" }, 3 }),
    [](const ::testing::TestParamInfo<FailingBoard>& info) { return std::string(info.param.name); });

struct OverflowingBoard {
    const char* name;
    Texts texts;
    int readsBeforeError;
};

void PrintTo(const OverflowingBoard& board, std::ostream* out)
{
    *out << board.name;
}

class Overflow : public SumCheck, public ::testing::WithParamInterface<OverflowingBoard> { };

// A number that fits extended but not a double overflows where it is stored: at a field, or at the total. The
// total warning and everything after it are skipped.
TEST_P(Overflow, StopsWhereTheValueIsStoredAndChangesNothing)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(GetParam().texts);
    try {
        RunCheck(view);
        FAIL() << "no error";
    } catch (const EOverflow& error) {
        EXPECT_EQ(std::string(error.what()), "Floating point overflow");
    }
    EXPECT_EQ(view.Trace(), Reads(GetParam().readsBeforeError));
}

INSTANTIATE_TEST_SUITE_P(Boards, Overflow,
    ::testing::Values(OverflowingBoard { "FieldOne", { "1E400", "7", "6", "9", "1", "4", "3", "8" }, 1 },
        OverflowingBoard { "FieldFiveNegative", { "2", "7", "6", "9", "-1E400", "4", "3", "8" }, 5 },
        OverflowingBoard { "FieldEightBeforeAFive", { "5", "5", "5", "5", "5", "5", "5", "2E308" }, 8 },
        OverflowingBoard { "Total", { "1E308", "1E308", "1E308", "1E308", "1E308", "1E308", "1E308", "1E308" }, 8 },
        OverflowingBoard { "NegativeTotal",
            { "-1.7976931348623157E308", "-1E300", "-1E300", "-1E300", "-1E300", "-1E300", "-1E300", "-1E300" }, 8 }),
    [](const ::testing::TestParamInfo<OverflowingBoard>& info) { return std::string(info.param.name); });

TEST_F(SumCheck, SeparatorChangedDuringAWarningFailsTheSecondReading)
{
    FormatSettings.DecimalSeparator = '.';
    RecordingView view(Texts { "2", "7", "5", "9", "1", "4", "3", "8.0" });
    view.OnMessage = [] { FormatSettings.DecimalSeparator = ','; };
    try {
        RunCheck(view);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), ConversionError);
    }
    // The warnings and the reset of field 3 happened; the second reading stops at field 8 before any marker.
    EXPECT_EQ(view.Trace(), Reads() + Message(TotalWarning) + Message(FiveWarning(3)) + Write(3, "0") + Reads());
    EXPECT_EQ(view.FieldText(3), "0");
}

} // namespace
