#include "platform/rtl/sysutils.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string ConversionErrorText
    = "ALGUM CAMPO EST\u00c1 VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOT\u00c3O AJUDA.";

enum class Kind {
    Exact, // exactly this extended value
    Nearest, // stored as a double, exactly this double (the one nearest to the decimal)
    BeyondDouble, // finite in extended, the store to double overflows
    Error, // EConvertError with the conversion error text
};

struct Case {
    std::string Text; // '.' stands for the decimal separator and ',' for the other character
    Kind Outcome;
    long double Value = 0;
};

Case Exact(std::string text, long double value)
{
    return { std::move(text), Kind::Exact, value };
}
Case Nearest(std::string text, double value)
{
    return { std::move(text), Kind::Nearest, value };
}
Case BeyondDouble(std::string text)
{
    return { std::move(text), Kind::BeyondDouble };
}
Case Error(std::string text)
{
    return { std::move(text), Kind::Error };
}

std::string Megabyte(std::size_t size, const std::string& unit)
{
    std::string text;
    while (text.size() + unit.size() <= size)
        text += unit;
    return text;
}

// The double midpoint 1 + 2^-53, written out exactly.
const std::string Midpoint = "1.00000000000000011102230246251565404236316680908203125";

const std::vector<Case> Cases = {
    // Whole numbers, signs, spaces.
    Exact("7", 7),
    Exact("05", 5),
    Exact("+5", 5),
    Exact("-5", -5),
    Exact(" 5 ", 5),
    Exact("     5", 5),
    Exact("5     ", 5),
    Exact("  -0  ", 0),
    // The separator: alone, at either end, with zeros.
    Exact("5.00", 5),
    Exact("5.", 5),
    Exact(".5", 0.5),
    Exact(".", 0),
    Exact("-.", 0),
    Exact("+.", 0),
    Exact(".E5", 0),
    Exact("-0.000", 0),
    // The exponent: no digits means 0, leading zeros, either case, either sign.
    Exact("5E", 5),
    Exact("5e", 5),
    Exact("5E+", 5),
    Exact("5e-", 5),
    Exact("5E-0", 5),
    Exact("1E3", 1000),
    Exact("1e0004", 10000),
    Exact("-12.5E3", -12500),
    Exact("12.5e-1", 1.25),
    Exact("1.5E+2", 150),
    // Whole numbers of up to 19 digits are exact in extended, beyond what a double holds.
    Exact("9223372036854775807", 9223372036854775807.0L),
    Exact("9999999999999999999", 9999999999999999999.0L),
    Exact("-1234567890123456789", -1234567890123456789.0L),
    Exact("000000000000000000001234567890123456789", 1234567890123456789.0L),
    Exact("18446744073709551615", 18446744073709551615.0L),
    Exact("123456789012345678.9E1", 1234567890123456789.0L),
    // A few decimal places give the nearest double: the comma square and some neighbours.
    Nearest("4.1", 4.1),
    Nearest("6.7", 6.7),
    Nearest("4.2", 4.2),
    Nearest("5.1", 5.1),
    Nearest("4.9", 4.9),
    Nearest("5.8", 5.8),
    Nearest("3.3", 3.3),
    Nearest("5.9", 5.9),
    Nearest("0.1", 0.1),
    Nearest("-2.675", -2.675),
    Nearest("1.7976931348623157E308", DBL_MAX),
    Nearest("1.797693134862315807E308", DBL_MAX),
    Nearest("2.2250738585072014e-308", DBL_MIN),
    Nearest("1E-320", 1E-320),
    Nearest("1E-400", 0),
    Nearest("-1E-400", -0.0),
    Exact("1E-4999", 0),
    // Just above and just below a double midpoint, within half an extended ulp of it: rounding through extended
    // would land on the midpoint and then go the wrong way.
    Nearest("1.0000000000000001110231494954629083427022351315827108919620513916015625", 0x1.0000000000001p0),
    Nearest("1.0000000000000003330660603545997078267504321047454141080379486083984375", 0x1.0000000000001p0),
    // The midpoint 1 + 2^-53 itself goes to the even double; anything beyond it, however far out, goes up. The
    // last two texts have over 800 significant digits, past which only the presence of a nonzero digit counts.
    Nearest(Midpoint, 1.0),
    Nearest(Midpoint + std::string(1000, '0'), 1.0),
    Nearest(Midpoint + std::string(1000, '0') + "1", 0x1.0000000000001p0),
    Nearest("1" + Midpoint.substr(2) + std::string(1000, '0') + "1E-1054", 0x1.0000000000001p0),
    Nearest("-" + Midpoint + std::string(1000, '0') + "1", -0x1.0000000000001p0),
    // Finite in extended, too large for a double.
    BeyondDouble("1E400"),
    BeyondDouble("-1E400"),
    BeyondDouble("1.18973149535723176505E4932"),
    BeyondDouble("1.797693134862315808E308"),
    // An exponent of 5000 or more as written, or a value too large for extended.
    Error("1E5000"),
    Error("1E-5000"),
    Error("0.0001E5000"),
    Error("1E4999"),
    Error("1.18973149535723176506E4932"),
    Error("1E99999999999999999999999999"),
    // Not the accepted form.
    Error(""),
    Error(" "),
    Error("-"),
    Error("+"),
    Error("E5"),
    Error("1.2.3"),
    Error("1,000"),
    Error("1,5"),
    Error("1 000"),
    Error("1'000"),
    Error("--5"),
    Error("+-5"),
    Error("- 5"),
    Error("5-"),
    Error("5E5E5"),
    Error("5E 5"),
    Error("5EE"),
    Error("5E.5"),
    Error("abc"),
    Error("5a"),
    Error("a5"),
    Error("0x10"),
    Error("inf"),
    Error("nan"),
    Error("\t5"),
    Error("5\n"),
    Error("\u00a05"),
    Error(std::string("5\0", 2)),
    Error(std::string("\0"
                      "5",
        2)),
    Error("\xff\xfe"),
    Error("\xc3"),
    Error("\u0665"),
    // Texts of a megabyte.
    Error(std::string(1 << 20, '7')),
    Error("1" + std::string(1 << 20, '0')),
    Exact("0." + std::string(1 << 20, '0') + "1", 0),
    Nearest("0." + Megabyte(1 << 20, "142857"), 1.0 / 7.0),
    Nearest("3." + Megabyte(1 << 20, "3"), 10.0 / 3.0),
    Exact("1E" + std::string(1 << 20, '0') + "5", 100000),
    Error("1E" + std::string(1 << 20, '9')),
    Error(std::string(1 << 20, ' ')),
    Exact(std::string(1 << 20, ' ') + "5" + std::string(1 << 20, ' '), 5),
};

// The text as it reads with the given separator: '.' and ',' swap places for the comma.
std::string WithSeparator(std::string text, char separator)
{
    if (separator == ',') {
        for (char& c : text)
            c = c == '.' ? ',' : c == ',' ? '.' : c;
    }
    return text;
}

// The extended value of a long double with at most 64 significant bits, which both an x87 and a quadruple long double
// hold exactly.
Extended AsExtended(long double value)
{
    const std::uint16_t sign = std::signbit(value) ? ExtendedSignBit : 0;
    if (value == 0)
        return ExtendedFromBits({ sign, 0 });
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return ExtendedFromBits({ static_cast<std::uint16_t>(sign | (exponent + ExtendedExponentBias - 1)), significand });
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class StrToFloatTable : public testing::TestWithParam<std::tuple<std::size_t, char>> {
protected:
    void TearDown() override { FormatSettings.DecimalSeparator = '.'; }
};

TEST_P(StrToFloatTable, GivesTheOutcomeOfItsTable)
{
    const auto [index, separator] = GetParam();
    const Case& entry = Cases[index];
    const std::string text = WithSeparator(entry.Text, separator);
    SCOPED_TRACE("text \"" + text.substr(0, 80) + (text.size() > 80 ? "...\"" : "\"") + " separator '"
        + std::string(1, separator) + "'");
    FormatSettings.DecimalSeparator = separator;

    if (entry.Outcome == Kind::Error) {
        try {
            const Extended value = StrToFloat(text);
            FAIL() << "accepted as " << value;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), ConversionErrorText);
        }
        return;
    }
    const Extended value = StrToFloat(text);
    switch (entry.Outcome) {
    case Kind::Exact:
        EXPECT_EQ(value, AsExtended(entry.Value));
        break;
    case Kind::Nearest: {
        const double stored = StoreDouble(value);
        EXPECT_TRUE(SameBits(stored, static_cast<double>(entry.Value)))
            << std::hexfloat << stored << " instead of " << static_cast<double>(entry.Value);
        break;
    }
    case Kind::BeyondDouble:
        EXPECT_TRUE(IsFinite(value));
        EXPECT_THROW(StoreDouble(value), EOverflow);
        break;
    case Kind::Error:
        break;
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<std::size_t, char>>& info)
{
    return "Case" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) == '.' ? "Point" : "Comma");
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, StrToFloatTable,
    testing::Combine(testing::Range<std::size_t>(0, Cases.size()), testing::Values('.', ',')), CaseName);

TEST(StrToFloat, ReadsTheSeparatorAtEachCall)
{
    FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(StoreDouble(StrToFloat("4,1")), 4.1);
    EXPECT_THROW(StrToFloat("4.1"), EConvertError);
    FormatSettings.DecimalSeparator = '.';
    EXPECT_EQ(StoreDouble(StrToFloat("4.1")), 4.1);
    EXPECT_THROW(StrToFloat("4,1"), EConvertError);
}

TEST(StrToFloat, KeepsTheSignOfZero)
{
    EXPECT_EQ(BitsOf(StrToFloat("-0")), (ExtendedBits { ExtendedSignBit, 0 }));
    EXPECT_EQ(BitsOf(StrToFloat("0")), (ExtendedBits { 0, 0 }));
}

}
