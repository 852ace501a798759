#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A natural number of any size, with just what the exact decimal conversion needs: built from decimal digits,
// multiplied by powers of ten and two, divided by powers of ten, and read bit by bit. Standard C++ only.
class BigNatural {
public:
    static BigNatural FromDecimalDigits(std::string_view digits);

    void MultiplyByPowerOfTen(std::int64_t exponent);
    // Divides by 10^exponent, rounding down; returns whether the remainder was not zero.
    bool DivideByPowerOfTen(std::int64_t exponent);
    void ShiftLeft(std::int64_t bits);

    std::int64_t BitLength() const;
    bool Bit(std::int64_t index) const;
    bool AnyBitBelow(std::int64_t index) const;
    // Bits index to index + count - 1 (count at most 64), as a number.
    std::uint64_t BitsFrom(std::int64_t index, int count) const;

private:
    void MultiplySmall(std::uint32_t factor);
    std::uint32_t DivideSmall(std::uint32_t divisor);
    void Trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limb
};
