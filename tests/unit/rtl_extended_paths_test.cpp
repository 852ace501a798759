// The x87 unit and the software extended arithmetic side by side on the cases where they could most easily part:
// every operation the check takes from the unit must give the same bits and the same errors on both.

#include "tests/differential/extended_paths.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

const double Infinity = std::numeric_limits<double>::infinity();
const double QuietNan = std::numeric_limits<double>::quiet_NaN();
const double SignallingNan = std::numeric_limits<double>::signaling_NaN();

void ExpectSame(const PathDifference& difference)
{
    EXPECT_FALSE(difference.has_value()) << *difference;
}

// The double midpoint 1 + 2^-53 and the extended midpoint 1 + 2^-64, written out exactly.
const std::string DoubleMidpoint = "1.00000000000000011102230246251565404236316680908203125";
const std::string ExtendedMidpoint = "1.0000000000000000000271050543121376108501863200217485427856445312500";

const std::vector<std::string> Texts = {
    // What players type, the comma square among it.
    "7",
    "05",
    "+5",
    " 5 ",
    "-0",
    ".",
    "-.",
    "5.",
    ".5",
    "5E",
    "5e-",
    "1E3",
    "-12.5E3",
    "4.1",
    "6.7",
    "4.2",
    "5.1",
    "4.9",
    "5.8",
    "3.3",
    "5.9",
    "0.1",
    "-2.675",
    "4,1",
    "1.5,",
    "abc",
    "",
    " ",
    "1.2.3",
    "5E 5",
    // Whole numbers at the width of the significand.
    "9223372036854775807",
    "9223372036854775808",
    "18446744073709551615",
    "18446744073709551616",
    "18446744073709551617",
    "36893488147419103231",
    "-1234567890123456789",
    "123456789012345678.9E1",
    // Beside the midpoints of doubles and of extended values.
    DoubleMidpoint,
    DoubleMidpoint + "0000000000000000001",
    DoubleMidpoint.substr(0, DoubleMidpoint.size() - 1) + "49999",
    "1.0000000000000001110231494954629083427022351315827108919620513916015625",
    "1.0000000000000003330660603545997078267504321047454141080379486083984375",
    ExtendedMidpoint,
    ExtendedMidpoint + "1",
    "1.00000000000000000002710505431213761085018632002174854278564453124999",
    DoubleMidpoint + std::string(1000, '0') + "1",
    // The ends of the ranges: largest and smallest doubles, the overflow of the store, the largest extended value
    // and the first text beyond it, extended denormals down to half the smallest one.
    "1.7976931348623157E308",
    "1.797693134862315807E308",
    "1.797693134862315808E308",
    "1E400",
    "-1E400",
    "2.2250738585072014e-308",
    "2.2250738585072011e-308",
    "4.9406564584124654e-324",
    "2.4703282292062327e-324",
    "2.4703282292062328e-324",
    "1E-320",
    "1E-400",
    "-1E-400",
    "1.18973149535723176502E4932",
    "1.18973149535723176505E4932",
    "1.18973149535723176506E4932",
    "3.36210314311209350626E-4932",
    "3.6451995318824746025E-4951",
    "1.8225997659412373012E-4951",
    "1.8225997659412373013E-4951",
    "1E-4950",
    "1E-4951",
    "1E-4999",
    "1E4999",
    "1E5000",
    "1E-5000",
};

TEST(ExtendedPaths, ConvertTextsAlike)
{
    for (const std::string& text : Texts) {
        ExpectSame(CompareConversion(text, '.'));
        ExpectSame(CompareConversion(text, ','));
    }
}

const double Tenth = 0.1;
const std::vector<std::vector<double>> Rows = {
    // The check's own rows: the typical game, the comma square's columns, the totals.
    { 2, 7, 6 },
    { 9, 5, 1 },
    { 4.1, 5.1, 5.8 },
    { 4.2, 4.9, 5.9 },
    { 4.1, 6.7, 4.2, 5.1, 4.9, 5.8, 3.3, 5.9 },
    { 1, 1, 1, 1, 1, 1, 1, 1 },
    { 1, 1, 1, 1, 1, 1, 1, 0 },
    { Tenth, Tenth, Tenth, Tenth, Tenth, Tenth, Tenth, Tenth },
    // Ties at the 64th bit, carries out of the significand, cancellation down to nothing and to a few bits.
    { 1, std::ldexp(1.0, -64) },
    { 1, std::ldexp(3.0, -64) },
    { 1, std::ldexp(1.0, -64), std::ldexp(1.0, -64) },
    { 1, std::ldexp(1.0, -65) + std::ldexp(1.0, -117) },
    { -1, std::ldexp(1.0, -65) },
    { std::ldexp(1.0, 63) - 1024, 1024, std::ldexp(1.0, 63) },
    { 1, -1 },
    { -0.0, -0.0 },
    { -0.0, 0.0 },
    { 0.0, -0.0 },
    { 1.0 + std::ldexp(1.0, -52), -1.0 },
    { DBL_MAX, DBL_MAX },
    { DBL_MAX, -DBL_MAX },
    { DBL_MAX, std::ldexp(1.0, 970) },
    { DBL_MAX, std::ldexp(1.0, 970) - std::ldexp(1.0, 917) },
    { DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX },
    // Denormal doubles, whose sums are exact in extended, and their stores back to double.
    { DBL_TRUE_MIN, DBL_TRUE_MIN },
    { DBL_MIN, -DBL_TRUE_MIN },
    { DBL_TRUE_MIN, -DBL_TRUE_MIN },
    { 1e-310, 1, -1 },
    { DBL_MIN, DBL_TRUE_MIN, -DBL_MIN },
    // Infinities and NaNs (never in a check, but loaded and added the unit's way).
    { Infinity, 1 },
    { Infinity, -Infinity },
    { -Infinity, -Infinity },
    { QuietNan, 1 },
    { 1, SignallingNan },
    { SignallingNan, QuietNan },
    { -QuietNan, QuietNan },
    { QuietNan, -QuietNan },
    { Infinity, QuietNan },
};

TEST(ExtendedPaths, LoadAddCompareAndStoreAlike)
{
    for (const std::vector<double>& row : Rows) {
        ExpectSame(CompareSums(row, 15));
        ExpectSame(CompareSums(row, row.back()));
    }
}

struct Image {
    std::uint16_t SignExponent;
    std::uint64_t Significand;
};

const std::vector<Image> Images = {
    { 0x0000, 0 },
    { 0x8000, 0 },
    { 0x0000, 1 },
    { 0x0000, 0x7FFFFFFFFFFFFFFF },
    { 0x0001, 0x8000000000000000 },
    { 0x3FFF, 0x8000000000000000 },
    { 0x3FFF, 0xFFFFFFFFFFFFFFFF },
    { 0xBFFF, 0xFFFFFFFFFFFFFFFF },
    { 0x7FFE, 0xFFFFFFFFFFFFFFFF },
    { 0xFFFE, 0xFFFFFFFFFFFFFFFF },
    { 0x7FFF, 0x8000000000000000 },
    { 0xFFFF, 0x8000000000000000 },
    { 0x7FFF, 0xC000000000000000 },
    { 0xFFFF, 0xC000000000000000 },
    { 0x7FFF, 0x8000000000000001 },
    { 0x7FFF, 0xC000000000000001 },
    { 0x43FE, 0xFFFFFFFFFFFFF800 },
    { 0x43FE, 0xFFFFFFFFFFFFFC00 },
    { 0x3C01, 0x8000000000000000 },
    { 0x3BCD, 0x8000000000000000 },
    { 0x3BCC, 0xFFFFFFFFFFFFFFFF },
    // Encodings no operation produces: a pseudo-denormal, an unnormal, a pseudo-infinity.
    { 0x0000, 0x8000000000000000 },
    { 0x3FFF, 0x4000000000000000 },
    { 0x7FFF, 0x0000000000000000 },
};

TEST(ExtendedPaths, StoreAndAddEveryEncodingAlike)
{
    for (const Image& a : Images) {
        for (const Image& b : Images)
            ExpectSame(CompareBits(a.SignExponent, a.Significand, b.SignExponent, b.Significand));
    }
}

}
