#include "platform/rtl/decimal_to_binary.h"

#include <algorithm>

namespace {

// Rounding reads the significand, one bit below it and whether anything lies further down; a scaled quotient of
// this many bits holds all of that for the widest format.
constexpr std::int64_t QuotientBits = 64 + 2;

// An upper bound of the bit length of 10^exponent minus one: floor(exponent * 3.322) >= floor(exponent * log2(10)).
std::int64_t PowerOfTenBitsBound(std::int64_t exponent)
{
    return exponent * 3322 / 1000;
}

}

ExactDecimal::ExactDecimal(const DecimalText& decimal)
    : scaled_(BigNatural::FromDecimalDigits(decimal.Digits))
{
    if (decimal.Exponent >= 0) {
        scaled_.MultiplyByPowerOfTen(decimal.Exponent);
        return;
    }
    // digits / 10^k as (digits * 2^s) / 10^k * 2^-s, with s large enough that the quotient has QuotientBits bits.
    const std::int64_t k = -decimal.Exponent;
    const std::int64_t shift
        = std::max<std::int64_t>(0, QuotientBits + PowerOfTenBitsBound(k) + 1 - scaled_.BitLength());
    scaled_.ShiftLeft(shift);
    inexact_ = scaled_.DivideByPowerOfTen(k);
    exponent_ = -shift;
}

RoundedBinary ExactDecimal::RoundedTo(const BinaryFormat& format) const
{
    const std::int64_t length = scaled_.BitLength();
    const std::int64_t topExponent = exponent_ + length - 1;
    std::int64_t lsbExponent = std::max<std::int64_t>(topExponent - (format.Precision - 1), format.MinLsbExponent);
    const std::int64_t cut = lsbExponent - exponent_;

    RoundedBinary rounded;
    std::uint64_t significand = 0;
    if (cut <= 0) {
        // Exact and narrower than the format: nothing to round.
        significand = scaled_.BitsFrom(0, static_cast<int>(length)) << -cut;
    } else {
        const std::int64_t keptBits = std::max<std::int64_t>(0, length - cut);
        significand = scaled_.BitsFrom(cut, static_cast<int>(keptBits));
        const bool half = scaled_.Bit(cut - 1);
        const bool sticky = inexact_ || scaled_.AnyBitBelow(cut - 1);
        if (half && (sticky || (significand & 1) != 0)) {
            ++significand;
            // Carried out of the format's width (for 64 bits the word itself wraps to 0).
            const std::uint64_t limit = format.Precision == 64 ? 0 : std::uint64_t(1) << format.Precision;
            if (significand == limit) {
                significand = std::uint64_t(1) << (format.Precision - 1);
                ++lsbExponent;
            }
        }
    }
    std::int64_t significandBits = 0;
    for (std::uint64_t s = significand; s != 0; s >>= 1)
        ++significandBits;
    rounded.Overflow = significand != 0 && lsbExponent + significandBits > format.OverflowExponent;
    rounded.Significand = significand;
    rounded.LsbExponent = static_cast<int>(lsbExponent);
    return rounded;
}
