/*
 * Checks how the x87 control word is handled and how Extended values are narrowed to double. The
 * fixture tests load a control word, run ExtendedPrecisionScope or StrToFloat under it, and expect
 * exact 64-bit results and the same word afterwards. The StoreDouble tests need no fixture: they
 * probe the edge of the double range, values that are not finite, and ties in rounding.
 */
#include "platform/rtl/extended.h"
#include "platform/rtl/sysutils.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Both bits set select a 64-bit significand; 0x0200 alone selects 53 bits.
constexpr unsigned short PrecisionBits = 0x0300;
// Both bits clear mean round to nearest.
constexpr unsigned short RoundingBits = 0x0C00;

// Restores the control word that a test found, whatever the test sets.
class X87ControlWordTest : public testing::Test {
protected:
    void SetUp() override { saved_ = X87ControlWord(); }
    void TearDown() override { SetX87ControlWord(saved_); }

private:
    unsigned short saved_ = 0;
};

// 1 + 2^-60 needs a 61-bit significand: it survives a 64-bit precision control and is lost at 53 bits.
bool SumKeepsSixtyBits()
{
    // Volatile forces the addition to happen at run time; a sum folded by the compiler would not
    // depend on the control word.
    volatile Extended one = 1;
    volatile Extended tiny = std::ldexp(1.0L, -60);
    const Extended sum = one + tiny;
    return sum != 1;
}

TEST_F(X87ControlWordTest, ScopeSetsSixtyFourBitPrecisionAndRestoresTheOldWord)
{
    SetX87ControlWord(0x027F); // 53-bit precision, round to nearest, every exception masked
    ASSERT_EQ(X87ControlWord(), 0x027F);
    // Shows that the 53-bit setting really loses the small term, without which the check inside
    // the scope would prove nothing.
    EXPECT_FALSE(SumKeepsSixtyBits());
    {
        ExtendedPrecisionScope precision;
        EXPECT_EQ(X87ControlWord() & PrecisionBits, PrecisionBits);
        EXPECT_EQ(X87ControlWord() & RoundingBits, 0);
        EXPECT_TRUE(SumKeepsSixtyBits());
    }
    EXPECT_EQ(X87ControlWord(), 0x027F);
    EXPECT_FALSE(SumKeepsSixtyBits());
}

TEST_F(X87ControlWordTest, ScopeSetsRoundToNearest)
{
    // Precision is already 64 bits here, so only the rounding field has to change.
    SetX87ControlWord(0x0F7F); // 64-bit precision, round toward zero
    {
        ExtendedPrecisionScope precision;
        EXPECT_EQ(X87ControlWord() & RoundingBits, 0);
    }
    EXPECT_EQ(X87ControlWord(), 0x0F7F);
}

TEST_F(X87ControlWordTest, StrToFloatIsExactUnderAFiftyThreeBitControlWordAndLeavesIt)
{
    SetX87ControlWord(0x027F);
    FormatSettings.DecimalSeparator = '.';
    // This is 2^64 - 1, which fills all 64 bits of the significand; any step done at 53 bits would
    // round it up to 2^64. The next value, 2^63 + 1, would drop to 2^63.
    EXPECT_EQ(StrToFloat("18446744073709551615"), 18446744073709551615.0L);
    EXPECT_EQ(StrToFloat("9223372036854775809"), 9223372036854775809.0L);
    EXPECT_EQ(X87ControlWord(), 0x027F);
}

struct StoreCase {
    Extended Value;
    bool Overflows;
};

TEST(StoreDouble, OverflowsOnlyForFiniteValuesBeyondDouble)
{
    // DBL_MAX is 2^1024 - 2^971, so adding 2^970 lands exactly halfway to 2^1024. The sum needs 54
    // bits and is therefore exact in Extended.
    const Extended halfUlpAboveMax = static_cast<Extended>(DBL_MAX) + std::ldexp(1.0L, 970);
    const std::vector<StoreCase> cases = {
        { static_cast<Extended>(DBL_MAX), false },
        { -static_cast<Extended>(DBL_MAX), false },
        { std::nextafter(halfUlpAboveMax, 0.0L), false }, // rounds down to DBL_MAX
        { halfUlpAboveMax, true }, // the tie goes to the even significand, beyond DBL_MAX
        { static_cast<Extended>(DBL_MAX) * 2, true },
        { -static_cast<Extended>(DBL_MAX) * 2, true },
        { 1E400L, true },
        { LDBL_MAX, true },
        { -LDBL_MAX, true },
        { 4.1L, false },
        { 1E-400L, false },
        { LDBL_TRUE_MIN, false },
    };
    for (const StoreCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.Value);
        if (entry.Overflows) {
            try {
                StoreDouble(entry.Value);
                ADD_FAILURE() << "no overflow";
            } catch (const EOverflow& error) {
                EXPECT_STREQ(error.what(), "Floating point overflow");
            }
        } else {
            // Values too small for a double, such as 1E-400, take this branch too: they become
            // zero without an error.
            EXPECT_EQ(StoreDouble(entry.Value), static_cast<double>(entry.Value));
        }
    }
}

TEST(StoreDouble, PassesInfinityAndNanThrough)
{
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(StoreDouble(infinity), std::numeric_limits<double>::infinity());
    EXPECT_EQ(StoreDouble(-infinity), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(StoreDouble(std::numeric_limits<Extended>::quiet_NaN())));
}

TEST(StoreDouble, RoundsToNearest)
{
    EXPECT_EQ(StoreDouble(1 + std::ldexp(1.0L, -53)), 1.0); // a tie goes to the even significand
    // The extra 2^-63 is the last bit that Extended holds beside 1; it breaks the tie, so the
    // result rounds up to the next double.
    EXPECT_EQ(StoreDouble(1 + std::ldexp(1.0L, -53) + std::ldexp(1.0L, -63)), 1 + std::ldexp(1.0, -52));
}

}
