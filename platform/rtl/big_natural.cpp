#include "platform/rtl/big_natural.h"

#include <algorithm>

namespace {

constexpr std::uint32_t PowersOfTen[] = { 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000 };
constexpr int LargestSmallPower = 9;

}

BigNatural BigNatural::FromDecimalDigits(std::string_view digits)
{
    BigNatural number;
    // Nine digits at a time: one multiplication by 10^9 (or less, for the last group) and one addition each.
    std::size_t position = 0;
    while (position < digits.size()) {
        const std::size_t count = std::min<std::size_t>(LargestSmallPower, digits.size() - position);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i)
            group = group * 10 + static_cast<std::uint32_t>(digits[position + i] - '0');
        number.MultiplySmall(PowersOfTen[count]);
        std::uint64_t carry = group;
        for (std::size_t i = 0; i < number.limbs_.size() && carry != 0; ++i) {
            carry += number.limbs_[i];
            number.limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            number.limbs_.push_back(static_cast<std::uint32_t>(carry));
        position += count;
    }
    return number;
}

void BigNatural::MultiplySmall(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        carry += static_cast<std::uint64_t>(limb) * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

std::uint32_t BigNatural::DivideSmall(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

void BigNatural::MultiplyByPowerOfTen(std::int64_t exponent)
{
    for (; exponent >= LargestSmallPower; exponent -= LargestSmallPower)
        MultiplySmall(PowersOfTen[LargestSmallPower]);
    MultiplySmall(PowersOfTen[exponent]);
}

bool BigNatural::DivideByPowerOfTen(std::int64_t exponent)
{
    // floor(floor(n / a) / b) = floor(n / (a * b)), and n is a multiple of a * b exactly when both remainders are 0.
    bool inexact = false;
    for (; exponent >= LargestSmallPower; exponent -= LargestSmallPower)
        inexact = DivideSmall(PowersOfTen[LargestSmallPower]) != 0 || inexact;
    inexact = DivideSmall(PowersOfTen[exponent]) != 0 || inexact;
    return inexact;
}

void BigNatural::ShiftLeft(std::int64_t bits)
{
    if (limbs_.empty() || bits == 0)
        return;
    const auto limbShift = static_cast<std::size_t>(bits / 32);
    const int bitShift = static_cast<int>(bits % 32);
    std::vector<std::uint32_t> shifted(limbShift, 0);
    shifted.reserve(limbShift + limbs_.size() + 1);
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : limbs_) {
        shifted.push_back(bitShift == 0 ? limb : (limb << bitShift) | carry);
        carry = bitShift == 0 ? 0 : limb >> (32 - bitShift);
    }
    if (carry != 0)
        shifted.push_back(carry);
    limbs_ = std::move(shifted);
}

void BigNatural::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::int64_t BigNatural::BitLength() const
{
    if (limbs_.empty())
        return 0;
    std::uint32_t top = limbs_.back();
    int length = 0;
    while (top != 0) {
        ++length;
        top >>= 1;
    }
    return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + length;
}

bool BigNatural::Bit(std::int64_t index) const
{
    if (index < 0)
        return false;
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
}

bool BigNatural::AnyBitBelow(std::int64_t index) const
{
    if (index <= 0)
        return false;
    const auto fullLimbs = std::min(static_cast<std::size_t>(index / 32), limbs_.size());
    for (std::size_t i = 0; i < fullLimbs; ++i) {
        if (limbs_[i] != 0)
            return true;
    }
    const int rest = static_cast<int>(index % 32);
    return rest != 0 && fullLimbs < limbs_.size() && (limbs_[fullLimbs] & ((std::uint32_t(1) << rest) - 1)) != 0;
}

std::uint64_t BigNatural::BitsFrom(std::int64_t index, int count) const
{
    std::uint64_t bits = 0;
    for (int i = count - 1; i >= 0; --i)
        bits = (bits << 1) | (Bit(index + i) ? 1 : 0);
    return bits;
}
