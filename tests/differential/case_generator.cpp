#include "tests/differential/case_generator.h"

#include "platform/rtl/bit_image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A decimal natural number in base 10^9, enough to write exact binary midpoints out in decimal.
class DecimalNatural {
public:
    explicit DecimalNatural(std::uint64_t value)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % Base));
            value /= Base;
        } while (value != 0);
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            carry += static_cast<std::uint64_t>(limb) * factor;
            limb = static_cast<std::uint32_t>(carry % Base);
            carry /= Base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
    }

    std::string Digits() const
    {
        std::string text = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string group = std::to_string(limbs_[i]);
            text += std::string(9 - group.size(), '0') + group;
        }
        return text;
    }

private:
    static constexpr std::uint32_t Base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

}

std::uint64_t CaseGenerator::Next()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double CaseGenerator::GameValue()
{
    // What a player types: a whole number or a decimal with one to three places, mostly small and positive.
    static constexpr double Scales[] = { 1, 10, 100, 1000 };
    const double whole = static_cast<double>(Below(200)) - 40;
    const double scale = Scales[Below(4)];
    return std::strtod(std::to_string(whole / scale).c_str(), nullptr) + static_cast<double>(Below(10)) / scale;
}

double CaseGenerator::NearbyValue(int exponent)
{
    const double significand = std::ldexp(static_cast<double>(Next() >> 11), -53) + 1;
    const double value = std::ldexp(significand, exponent);
    return (Next() & 1) != 0 ? -value : value;
}

std::vector<double> CaseGenerator::SumOperands()
{
    std::vector<double> values(Below(2) == 0 ? 3 : 8);
    const std::uint64_t kind = Below(8);
    const int base = static_cast<int>(Below(2100)) - 1074;
    for (double& value : values) {
        switch (kind) {
        case 0:
        case 1:
        case 2:
            value = GameValue();
            break;
        case 3:
        case 4: // exponents within 70 of each other: the sums round, carry and cancel
            value = NearbyValue(static_cast<int>(Below(70)) - 35);
            break;
        case 5: // anywhere in the range, clustered
            value = NearbyValue(std::clamp(base + static_cast<int>(Below(130)) - 65, -1074, 1023));
            break;
        case 6: // near the top of the double range (the store overflows) and among the denormals
            value = Below(2) == 0 ? NearbyValue(1023 - static_cast<int>(Below(3)))
                                  : std::ldexp(static_cast<double>(Below(1u << 20)), -1074) * (Below(2) ? 1 : -1);
            break;
        default: // any bit pattern: NaNs of every payload, infinities, zeros of both signs
            value = BitImage<double>(Next());
            break;
        }
    }
    return values;
}

double CaseGenerator::Target(const std::vector<double>& operands)
{
    switch (Below(4)) {
    case 0:
        return 15;
    case 1:
        return 40;
    case 2:
        return 8;
    default:
        return operands[Below(operands.size())];
    }
}

std::string CaseGenerator::TypedText(char separator)
{
    // A short text over the characters that matter: digits, both separators, signs, exponents, spaces.
    static constexpr char Alphabet[] = "0123456789012345678901234567890123456789.,+-eE 5";
    const std::size_t length = 1 + Below(12);
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(Alphabet[Below(sizeof Alphabet - 1)]);
    if (Below(2) == 0) {
        // Mostly well formed: digits, a separator, digits.
        text = std::to_string(Below(100)) + separator + std::to_string(Below(100000));
        if (Below(3) == 0)
            text += "E" + std::to_string(static_cast<int>(Below(40)) - 20);
    }
    return text;
}

std::string CaseGenerator::LongText(char separator)
{
    const std::size_t length = 1 + Below(Below(8) == 0 ? 900 : 40);
    std::string digits;
    for (std::size_t i = 0; i < length; ++i)
        digits.push_back(static_cast<char>('0' + Below(10)));
    const std::uint64_t range = Below(4);
    const int exponent = range == 0 ? static_cast<int>(Below(9998)) - 4999 : static_cast<int>(Below(700)) - 350;
    return digits.substr(0, 1) + separator + digits.substr(1) + "E" + std::to_string(exponent);
}

std::string CaseGenerator::MidpointText(char separator)
{
    // (2m + 1) * 2^(e - 1): the midpoint between m * 2^e and (m + 1) * 2^e, with m of 53 bits (doubles) or 64 bits
    // (extended), written out exactly, then nudged just above or below.
    const bool extended = Below(2) == 0;
    const std::uint64_t m = extended ? Next() | (std::uint64_t(1) << 63) : (Next() >> 11) | (std::uint64_t(1) << 52);
    // 2m + 1 may need 65 bits: built as m * 2 + 1 in decimal.
    DecimalNatural number(m);
    number.MultiplyAdd(2, 1);
    // The scale 2^e of the midpoint (2m + 1) * 2^e: mostly near 1, sometimes anywhere in the range of doubles, and
    // rarely at the ends of the range of extended (its denormals, its largest values), whose exact decimals run to
    // thousands of digits.
    const std::uint64_t spread = Below(64);
    const int exponent = spread == 0 ? static_cast<int>(Below(200)) - 16510
        : spread == 1                ? static_cast<int>(Below(100)) + 16250
        : spread < 16                ? static_cast<int>(Below(2200)) - 1140
                                     : static_cast<int>(Below(200)) - 130;
    int decimalExponent = 0;
    if (exponent >= 0) {
        int left = exponent;
        for (; left >= 29; left -= 29)
            number.MultiplyAdd(std::uint32_t(1) << 29, 0);
        number.MultiplyAdd(std::uint32_t(1) << left, 0);
    } else {
        // 2^e = 5^-e * 10^e
        int left = -exponent;
        for (; left >= 13; left -= 13)
            number.MultiplyAdd(1220703125, 0); // 5^13
        for (; left > 0; --left)
            number.MultiplyAdd(5, 0);
        decimalExponent = exponent;
    }
    std::string digits = number.Digits();
    switch (Below(3)) {
    case 0:
        break; // the midpoint itself
    case 1:
        digits += std::string(Below(30), '0') + "1"; // just above
        break;
    default:
        if (digits.back() != '0') { // just below
            digits.back() = static_cast<char>(digits.back() - 1);
            digits += std::string(1 + Below(30), '9');
        }
        break;
    }
    // digits * 10^(decimalExponent - (digits.size() - base size)) written as d.ddd E x.
    const std::int64_t scale = decimalExponent
        - (static_cast<std::int64_t>(digits.size()) - static_cast<std::int64_t>(number.Digits().size()));
    const std::int64_t shown = scale + static_cast<std::int64_t>(digits.size()) - 1;
    return (Below(4) == 0 ? "-" : "") + digits.substr(0, 1) + separator + digits.substr(1) + "E"
        + std::to_string(shown);
}

std::string CaseGenerator::Text(char separator)
{
    switch (Below(4)) {
    case 0:
        return TypedText(separator);
    case 1:
        return LongText(separator);
    default:
        return MidpointText(separator);
    }
}

std::uint16_t CaseGenerator::SignExponent()
{
    const std::uint16_t sign = Below(2) == 0 ? 0x8000 : 0;
    switch (Below(6)) {
    case 0:
        return sign; // zero and denormals
    case 1:
        return sign | 0x7FFF; // infinities and NaNs
    case 2:
        return static_cast<std::uint16_t>(sign | (1 + Below(3)));
    default:
        return static_cast<std::uint16_t>(sign | (16383 + Below(140) - 70));
    }
}

std::uint64_t CaseGenerator::Significand(std::uint16_t signExponent)
{
    std::uint64_t significand = Next();
    if (Below(4) == 0)
        significand &= ~((std::uint64_t(1) << Below(64)) - 1); // few low bits: exact sums, ties
    // The integer bit as the operations set it; one image in sixteen keeps a random one (unnormals and the like).
    if (Below(16) != 0) {
        if ((signExponent & 0x7FFF) == 0)
            significand &= ~(std::uint64_t(1) << 63);
        else
            significand |= std::uint64_t(1) << 63;
    }
    return significand;
}
