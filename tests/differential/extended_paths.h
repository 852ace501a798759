#pragma once

// Compares the two extended arithmetic paths (the x87 unit and the software implementation) on the operations the
// check takes from them. Each comparison feeds the same inputs to both and gives a description of the first
// difference in bits or in errors, or nothing when both agree. Built only where the x87 path exists.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

using PathDifference = std::optional<std::string>;

// StrToFloat on both paths with the given decimal separator: the same extended bits or the same error, and the
// same store of the value to double (the same bits, or EOverflow on both).
PathDifference CompareConversion(const std::string& text, char separator);

// The operations of the check on a row of doubles: each loaded into extended, then summed from left to right; after
// each addition the sums' bits, their equality with the next operand, with the target and with the sum before, and
// their store to double.
PathDifference CompareSums(std::span<const double> values, double target);

// Every extended value from its memory image: the store to double, equality with itself, and the sum with
// another one (any encodings, also those that no operation produces).
PathDifference CompareBits(
    std::uint16_t aSignExponent, std::uint64_t aSignificand, std::uint16_t bSignExponent, std::uint64_t bSignificand);
