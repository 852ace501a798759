#pragma once

// Random inputs for the long differential run of the two extended arithmetic paths: rows of doubles as the check
// adds them and harder ones, number texts as players type them and texts on the rounding boundaries of double and
// extended, and memory images of extended values.

#include <cstdint>
#include <string>
#include <vector>

class CaseGenerator {
public:
    explicit CaseGenerator(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t Next();
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

    // Three or eight doubles: decimals with few places, doubles of nearby exponents (rounding and cancellation),
    // values near the double range's ends, or any bit pattern at all.
    std::vector<double> SumOperands();
    // A target to compare the sums with: 15, 40, 8 or one of the operands' neighbours.
    double Target(const std::vector<double>& operands);

    // A number text with the given separator: typed-like, random long digits over the whole exponent range, or an
    // exact midpoint between two neighbouring doubles or extended values, just above or below it.
    std::string Text(char separator);

    // A memory image of an extended value, mostly of the encodings that the operations produce.
    std::uint16_t SignExponent();
    std::uint64_t Significand(std::uint16_t signExponent);

private:
    double GameValue();
    double NearbyValue(int exponent);
    std::string TypedText(char separator);
    std::string LongText(char separator);
    std::string MidpointText(char separator);

    std::uint64_t state_;
};
