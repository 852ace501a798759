#pragma once

#include "platform/rtl/big_natural.h"
#include "platform/rtl/decimal_text.h"

#include <cstdint>

// A binary floating-point format as rounding sees it: the significand's width, the exponent of the lowest bit of
// its denormals, and the power of two from which values overflow.
struct BinaryFormat {
    int Precision;
    int MinLsbExponent;
    int OverflowExponent;
};

inline constexpr BinaryFormat ExtendedFormat { 64, -16445, 16384 };
inline constexpr BinaryFormat DoubleFormat { 53, -1074, 1024 };

// A magnitude rounded to a format: Significand * 2^LsbExponent, Significand below 2^Precision (below
// 2^(Precision - 1) for a denormal, 0 for a value that rounds to zero). Overflow: it rounds to 2^OverflowExponent
// or beyond.
struct RoundedBinary {
    bool Overflow = false;
    std::uint64_t Significand = 0;
    int LsbExponent = 0;
};

// The magnitude of a decimal (its sign aside) rounded to nearest, ties to even, exactly: no floating-point
// arithmetic is used. Digits must not be empty and the magnitude must be below 10^4934 (sign and size are the
// caller's checks).
class ExactDecimal {
public:
    explicit ExactDecimal(const DecimalText& decimal);

    RoundedBinary RoundedTo(const BinaryFormat& format) const;

private:
    // The magnitude is scaled_ * 2^exponent_ exactly, or, when inexact_, lies strictly between that and the next
    // multiple of 2^exponent_; scaled_ then has more bits than any format's rounding reads.
    BigNatural scaled_;
    std::int64_t exponent_ = 0;
    bool inexact_ = false;
};
