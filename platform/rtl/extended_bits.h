#pragma once

#include <cstdint>

// The 80-bit extended format as it lies in memory: the sign and the 15-bit biased exponent in one word, the 64-bit
// significand with its explicit integer bit in the other. Both arithmetic paths (the x87 unit's and the software
// one) read and write this layout, so their results can be compared bit for bit.
struct ExtendedBits {
    std::uint16_t SignExponent = 0;
    std::uint64_t Significand = 0;

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr std::uint16_t ExtendedSignBit = 0x8000;
inline constexpr std::uint16_t ExtendedExponentMask = 0x7FFF;
inline constexpr int ExtendedExponentBias = 16383;
inline constexpr std::uint64_t ExtendedIntegerBit = std::uint64_t(1) << 63;
inline constexpr std::uint64_t ExtendedQuietBit = std::uint64_t(1) << 62;
