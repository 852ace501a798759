// The software extended arithmetic on its own, with the results the x87 unit gives written out as memory images.
// It runs on every target; on x86 rtl_extended_paths_test compares it with the unit itself.

#include "platform/rtl/bit_image.h"
#include "platform/rtl/soft_extended.h"
#include "platform/rtl/sysutils.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr std::uint64_t Top = std::uint64_t(1) << 63;

SoftExtended Of(std::uint16_t signExponent, std::uint64_t significand)
{
    return SoftExtended::FromBits({ signExponent, significand });
}

struct LoadCase {
    double Value;
    ExtendedBits Bits;
};

TEST(SoftExtended, LoadsDoublesExactly)
{
    const std::vector<LoadCase> cases = {
        { 1.0, { 0x3FFF, Top } },
        { -2.5, { 0xC000, 0xA000000000000000 } },
        { 0.0, { 0x0000, 0 } },
        { -0.0, { 0x8000, 0 } },
        { DBL_MAX, { 0x43FE, 0xFFFFFFFFFFFFF800 } },
        { DBL_MIN, { 0x3C01, Top } },
        { DBL_TRUE_MIN, { 0x3BCD, Top } }, // a double denormal is a normal extended value
        { std::numeric_limits<double>::infinity(), { 0x7FFF, Top } },
        { BitImage<double>(std::uint64_t(0x7FF0000000000001)), { 0x7FFF, 0xC000000000000800 } }, // made quiet
        { BitImage<double>(std::uint64_t(0xFFF8000000000000)), { 0xFFFF, 0xC000000000000000 } },
    };
    for (const LoadCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << entry.Value);
        EXPECT_EQ(SoftExtended(entry.Value).Bits(), entry.Bits);
    }
}

struct SumCase {
    SoftExtended A;
    SoftExtended B;
    ExtendedBits Sum;
};

TEST(SoftExtended, AddsWithRoundingToNearestEvenAtSixtyFourBits)
{
    const std::vector<SumCase> cases = {
        { 1.0, std::ldexp(1.0, -64), { 0x3FFF, Top } }, // half an ulp: the tie goes to the even significand
        { 1.0, std::ldexp(3.0, -64), { 0x3FFF, Top | 2 } }, // an ulp and a half: up to the even one
        { 1.0, std::ldexp(1.0, -64) + std::ldexp(1.0, -100), { 0x3FFF, Top | 1 } }, // just over half
        { Of(0x3FFF, ~std::uint64_t(0)), std::ldexp(1.0, -64), { 0x4000, Top } }, // carries into the exponent
        { 1.0, -1.0, { 0x0000, 0 } }, // an exact zero difference is +0
        { -0.0, -0.0, { 0x8000, 0 } }, { -0.0, 0.0, { 0x0000, 0 } },
        { 1.0 + std::ldexp(1.0, -52), -1.0, { 0x3FCB, Top } },
        { Of(0x0000, 1), Of(0x0000, 0x7FFFFFFFFFFFFFFF), { 0x0001, Top } }, // denormals sum exactly, into a normal
        { std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            { 0xFFFF, 0xC000000000000000 } },
        { Of(0x3FFF, 0x4000000000000000), 1.0, { 0xFFFF, 0xC000000000000000 } }, // an unnormal is invalid
    };
    for (const SumCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.A << " + " << entry.B);
        EXPECT_EQ((entry.A + entry.B).Bits(), entry.Sum);
        EXPECT_EQ((entry.B + entry.A).Bits(), entry.Sum);
    }
}

TEST(SoftExtended, ComparesValuesExactly)
{
    EXPECT_TRUE(SoftExtended(0.0) == SoftExtended(-0.0));
    EXPECT_TRUE(Of(0x0000, Top) == Of(0x0001, Top)); // a pseudo-denormal equals the normal of its value
    EXPECT_FALSE(SoftExtended(std::numeric_limits<double>::quiet_NaN())
        == SoftExtended(std::numeric_limits<double>::quiet_NaN()));
    // The comma square's left and right columns miss 15 by 2^-50 either way; the middle one meets it.
    EXPECT_FALSE(SoftExtended(4.1) + 5.1 + 5.8 == 15.0);
    EXPECT_FALSE(SoftExtended(4.2) + 4.9 + 5.9 == 15.0);
    EXPECT_EQ((SoftExtended(4.1) + 5.1 + 5.8 + std::ldexp(1.0, -50)).Bits(), SoftExtended(15.0).Bits());
    EXPECT_TRUE(SoftExtended(6.7) + 5.0 + 3.3 == 15.0);
}

struct StoreCase {
    SoftExtended Value;
    double Stored; // or infinity: EOverflow
};

TEST(SoftExtended, StoresToDoubleRoundingToNearestWithDenormalsAndOverflow)
{
    const double Overflow = std::numeric_limits<double>::infinity();
    const SoftExtended halfUlpAboveMax = SoftExtended(DBL_MAX) + std::ldexp(1.0, 970);
    const std::vector<StoreCase> cases = {
        { DBL_MAX, DBL_MAX },
        { SoftExtended(DBL_MAX) + std::ldexp(1.0, 969), DBL_MAX },
        { halfUlpAboveMax, Overflow }, // the tie goes to the even significand, beyond DBL_MAX
        { -halfUlpAboveMax, -Overflow },
        { Of(0x7FFE, ~std::uint64_t(0)), Overflow },
        { SoftExtended(1.0) + std::ldexp(1.0, -53), 1.0 },
        { SoftExtended(1.0) + std::ldexp(1.0, -53) + std::ldexp(1.0, -63), 1 + std::ldexp(1.0, -52) },
        { Of(0x3BCC, Top), 0.0 }, // half the smallest denormal: the tie goes to zero
        { Of(0x3BCC, Top | 1), DBL_TRUE_MIN },
        { Of(0x3BCD, 0xC000000000000000), 2 * DBL_TRUE_MIN }, // one and a half: up to the even one
        { Of(0x3C00, 0xFFFFFFFFFFFFFFFF), DBL_MIN }, // rounds up out of the denormals
        { Of(0x0000, 1), 0.0 },
        { Of(0x8000, 1), -0.0 },
        { std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity() },
    };
    for (const StoreCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.Value);
        if (std::isinf(entry.Stored) && entry.Value.IsFinite()) {
            EXPECT_THROW(StoreDouble(entry.Value), EOverflow);
            EXPECT_EQ(RoundToDouble(entry.Value), entry.Stored);
        } else {
            EXPECT_EQ(BitImage<std::uint64_t>(StoreDouble(entry.Value)), BitImage<std::uint64_t>(entry.Stored));
        }
    }
    // A NaN keeps its sign and the top of its payload, made quiet.
    EXPECT_EQ(BitImage<std::uint64_t>(StoreDouble(Of(0xFFFF, 0x8000000000000800))), std::uint64_t(0xFFF8000000000001));
}

}
