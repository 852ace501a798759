#include "platform/rtl/soft_extended.h"

#include "platform/rtl/bit_image.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ios>
#include <ostream>

namespace {

// The exponent of the lowest significand bit of a denormal (exponent field 0): 2^(1 - 16383 - 63).
constexpr int MinLsbExponent = 1 - ExtendedExponentBias - 63;
// The exponent field is the lowest bit's exponent plus this, for a significand with its integer bit set.
constexpr int LsbToField = ExtendedExponentBias + 63;
constexpr std::uint16_t MaxField = ExtendedExponentMask;

constexpr ExtendedBits DefaultNan { static_cast<std::uint16_t>(ExtendedSignBit | MaxField),
    ExtendedIntegerBit | ExtendedQuietBit };

enum class Kind { Zero, Finite, Infinity, Nan, Unsupported };

Kind Classify(ExtendedBits bits)
{
    const int field = bits.SignExponent & ExtendedExponentMask;
    const std::uint64_t significand = bits.Significand;
    if (field == MaxField) {
        if ((significand & ExtendedIntegerBit) == 0)
            return Kind::Unsupported; // pseudo-infinity or pseudo-NaN
        return (significand << 1) == 0 ? Kind::Infinity : Kind::Nan;
    }
    if (field == 0)
        return significand == 0 ? Kind::Zero : Kind::Finite; // denormal or pseudo-denormal
    return (significand & ExtendedIntegerBit) != 0 ? Kind::Finite : Kind::Unsupported; // unnormal
}

bool Negative(ExtendedBits bits)
{
    return (bits.SignExponent & ExtendedSignBit) != 0;
}

std::uint16_t SignWord(bool negative)
{
    return negative ? ExtendedSignBit : 0;
}

// A finite nonzero value as significand * 2^Exponent with the significand's top bit set.
struct Normalised {
    bool Negative;
    std::uint64_t Significand;
    int Exponent;
};

Normalised Normalise(ExtendedBits bits)
{
    const int field = bits.SignExponent & ExtendedExponentMask;
    const int leadingZeros = std::countl_zero(bits.Significand);
    return { Negative(bits), bits.Significand << leadingZeros, (field == 0 ? 1 : field) - LsbToField - leadingZeros };
}

// 128 bits as two words.
struct Wide {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

int BitLength(Wide value)
{
    return value.High != 0 ? 128 - std::countl_zero(value.High) : 64 - std::countl_zero(value.Low);
}

// value >> shift, with the lowest bit of the result set when any bit shifted out was set ("jamming"): the bits above
// the lowest one are those of the exact quotient's floor, and the lowest one says whether it was exact, which is
// all that rounding to nearest at a higher bit needs.
Wide ShiftRightJamming(Wide value, int shift)
{
    if (shift == 0)
        return value;
    Wide result;
    bool lost = false;
    if (shift < 64) {
        result.Low = (value.Low >> shift) | (value.High << (64 - shift));
        result.High = value.High >> shift;
        lost = (value.Low << (64 - shift)) != 0;
    } else if (shift == 64) {
        result.Low = value.High;
        lost = value.Low != 0;
    } else if (shift < 128) {
        result.Low = value.High >> (shift - 64);
        lost = value.Low != 0 || (value.High << (128 - shift)) != 0;
    } else {
        lost = value.High != 0 || value.Low != 0;
    }
    result.Low |= lost ? 1 : 0;
    return result;
}

// The bits of value from bit `shift` up (at most 64 of them), and the two facts rounding needs about the rest.
struct Cut {
    std::uint64_t Kept;
    bool Half; // the highest bit cut off
    bool Sticky; // any lower bit cut off
};

bool Bit(Wide value, int index)
{
    return ((index >= 64 ? value.High >> (index - 64) : value.Low >> index) & 1) != 0;
}

// Whether any bit below `index` (0 to 128) is set.
bool AnyBitBelow(Wide value, int index)
{
    if (index == 0)
        return false;
    if (index < 64)
        return (value.Low << (64 - index)) != 0;
    if (index == 64)
        return value.Low != 0;
    return value.Low != 0 || (index < 128 ? (value.High << (128 - index)) != 0 : value.High != 0);
}

// The value's bits from `shift` up; with shift <= 0 the value is shifted left, which the callers use only where it
// fits 64 bits.
Cut CutBelow(Wide value, int shift)
{
    if (shift <= 0)
        return { value.Low << -shift, false, false };
    if (shift > 128)
        return { 0, false, value.High != 0 || value.Low != 0 };
    std::uint64_t kept = 0;
    if (shift < 64)
        kept = (value.Low >> shift) | (value.High << (64 - shift));
    else if (shift < 128)
        kept = value.High >> (shift - 64);
    return { kept, Bit(value, shift - 1), AnyBitBelow(value, shift - 1) };
}

// Rounds magnitude * 2^exponent to the format, to nearest with ties to even, and encodes it. The magnitude may carry
// a jamming bit in its lowest bit (see ShiftRightJamming) as long as the rounding cut lies at least two bits higher.
ExtendedBits RoundAndPack(bool negative, Wide magnitude, int exponent)
{
    if (magnitude.High == 0 && magnitude.Low == 0)
        return { SignWord(negative), 0 };
    const int topExponent = exponent + BitLength(magnitude) - 1;
    int lsbExponent = std::max(topExponent - 63, MinLsbExponent);
    const Cut cut = CutBelow(magnitude, lsbExponent - exponent);
    std::uint64_t significand = cut.Kept;
    if (cut.Half && (cut.Sticky || (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) { // carried out of 64 bits
            significand = ExtendedIntegerBit;
            ++lsbExponent;
        }
    }
    if (significand == 0)
        return { SignWord(negative), 0 };
    if ((significand & ExtendedIntegerBit) == 0) // a denormal
        return { SignWord(negative), significand };
    const int field = lsbExponent + LsbToField;
    if (field >= MaxField) // overflow, masked: infinity when rounding to nearest
        return { static_cast<std::uint16_t>(SignWord(negative) | MaxField), ExtendedIntegerBit };
    return { static_cast<std::uint16_t>(SignWord(negative) | field), significand };
}

ExtendedBits Quiet(ExtendedBits nan)
{
    nan.Significand |= ExtendedQuietBit;
    return nan;
}

bool Signalling(ExtendedBits nan)
{
    return (nan.Significand & ExtendedQuietBit) == 0;
}

// The NaN that an operation with a NaN operand gives: a signalling NaN made quiet; of two NaNs the quiet one when
// only one is quiet, otherwise the one with the larger significand, and of two with the same significand the
// positive one.
ExtendedBits PropagateNan(ExtendedBits a, Kind aKind, ExtendedBits b, Kind bKind)
{
    if (aKind != Kind::Nan)
        return Quiet(b);
    if (bKind != Kind::Nan)
        return Quiet(a);
    if (Signalling(a) != Signalling(b))
        return Signalling(a) ? b : a;
    if (a.Significand != b.Significand)
        return Quiet(a.Significand > b.Significand ? a : b);
    return Quiet(a.SignExponent < b.SignExponent ? a : b);
}

ExtendedBits AddFinite(ExtendedBits aBits, ExtendedBits bBits)
{
    Normalised a = Normalise(aBits);
    Normalised b = Normalise(bBits);
    if (a.Exponent < b.Exponent || (a.Exponent == b.Exponent && a.Significand < b.Significand))
        std::swap(a, b);
    // |a| >= |b|. Both as 128-bit magnitudes scaled by 2^(a.Exponent - 64): a's significand in the high word, b's
    // shifted into place with its cut-off bits jammed into the lowest bit, 64 bits below a's lowest.
    const int exponent = a.Exponent - 64;
    const Wide big { a.Significand, 0 };
    const int distance = a.Exponent - b.Exponent;
    const Wide small = ShiftRightJamming(Wide { b.Significand, 0 }, distance);
    if (a.Negative == b.Negative) {
        Wide sum { big.High + small.High, big.Low + small.Low };
        if (sum.Low < big.Low)
            ++sum.High;
        const bool carry = sum.High < big.High;
        if (!carry)
            return RoundAndPack(a.Negative, sum, exponent);
        Wide shifted = ShiftRightJamming(sum, 1);
        shifted.High |= ExtendedIntegerBit;
        return RoundAndPack(a.Negative, shifted, exponent + 1);
    }
    Wide difference { big.High - small.High, big.Low - small.Low };
    if (big.Low < small.Low)
        --difference.High;
    if (difference.High == 0 && difference.Low == 0)
        return { 0, 0 }; // an exact zero difference is +0 when rounding to nearest
    return RoundAndPack(a.Negative, difference, exponent);
}

} // namespace

SoftExtended::SoftExtended(double value)
{
    const auto bits = BitImage<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (field == 0x7FF) {
        bits_ = { static_cast<std::uint16_t>(SignWord(negative) | MaxField), ExtendedIntegerBit | (fraction << 11) };
        if (fraction != 0)
            bits_ = Quiet(bits_);
        return;
    }
    if (field == 0 && fraction == 0) {
        bits_ = { SignWord(negative), 0 };
        return;
    }
    // value = significand * 2^lsb with the double's lowest bit at 2^(field - 1075), or 2^-1074 for its denormals.
    const std::uint64_t significand = field == 0 ? fraction : fraction | (std::uint64_t(1) << 52);
    const int lsb = (field == 0 ? 1 : field) - 1075;
    bits_ = RoundAndPack(negative, Wide { 0, significand }, lsb); // exact: 53 bits fit 64
}

SoftExtended& SoftExtended::operator+=(const SoftExtended& other)
{
    const ExtendedBits a = bits_;
    const ExtendedBits b = other.bits_;
    const Kind aKind = Classify(a);
    const Kind bKind = Classify(b);
    if (aKind == Kind::Unsupported || bKind == Kind::Unsupported) {
        bits_ = DefaultNan;
    } else if (aKind == Kind::Nan || bKind == Kind::Nan) {
        bits_ = PropagateNan(a, aKind, b, bKind);
    } else if (aKind == Kind::Infinity || bKind == Kind::Infinity) {
        if (aKind == Kind::Infinity && bKind == Kind::Infinity && Negative(a) != Negative(b))
            bits_ = DefaultNan; // invalid, masked
        else
            bits_ = aKind == Kind::Infinity ? a : b;
    } else if (aKind == Kind::Zero && bKind == Kind::Zero) {
        bits_ = { SignWord(Negative(a) && Negative(b)), 0 };
    } else if (aKind == Kind::Zero || bKind == Kind::Zero) {
        const Normalised n = Normalise(aKind == Kind::Zero ? b : a);
        bits_ = RoundAndPack(n.Negative, Wide { 0, n.Significand }, n.Exponent);
    } else {
        bits_ = AddFinite(a, b);
    }
    return *this;
}

SoftExtended SoftExtended::operator-() const
{
    ExtendedBits flipped = bits_;
    flipped.SignExponent ^= ExtendedSignBit;
    return SoftExtended(flipped);
}

bool operator==(const SoftExtended& a, const SoftExtended& b)
{
    const Kind aKind = Classify(a.bits_);
    const Kind bKind = Classify(b.bits_);
    if (aKind == Kind::Nan || aKind == Kind::Unsupported || bKind == Kind::Nan || bKind == Kind::Unsupported)
        return false;
    if (aKind == Kind::Zero || bKind == Kind::Zero)
        return aKind == bKind;
    if (aKind == Kind::Infinity || bKind == Kind::Infinity)
        return aKind == bKind && Negative(a.bits_) == Negative(b.bits_);
    const Normalised x = Normalise(a.bits_);
    const Normalised y = Normalise(b.bits_);
    return x.Negative == y.Negative && x.Significand == y.Significand && x.Exponent == y.Exponent;
}

bool SoftExtended::IsNan() const
{
    const Kind kind = Classify(bits_);
    return kind == Kind::Nan || kind == Kind::Unsupported;
}

bool SoftExtended::IsFinite() const
{
    const Kind kind = Classify(bits_);
    return kind == Kind::Zero || kind == Kind::Finite;
}

double RoundToDouble(SoftExtended value)
{
    const ExtendedBits bits = value.Bits();
    const std::uint64_t sign = Negative(bits) ? std::uint64_t(1) << 63 : 0;
    constexpr std::uint64_t ExponentField = std::uint64_t(0x7FF) << 52;
    constexpr std::uint64_t FractionMask = (std::uint64_t(1) << 52) - 1;
    switch (Classify(bits)) {
    case Kind::Unsupported:
        return BitImage<double>(std::uint64_t(0xFFF8000000000000));
    case Kind::Nan:
        return BitImage<double>(
            sign | ExponentField | (std::uint64_t(1) << 51) | ((bits.Significand >> 11) & FractionMask));
    case Kind::Infinity:
        return BitImage<double>(sign | ExponentField);
    case Kind::Zero:
        return BitImage<double>(sign);
    case Kind::Finite:
        break;
    }
    const Normalised n = Normalise(bits);
    const int topExponent = n.Exponent + 63;
    int lsbExponent = std::max(topExponent - 52, -1074);
    const Cut cut = CutBelow(Wide { 0, n.Significand }, lsbExponent - n.Exponent);
    std::uint64_t significand = cut.Kept;
    if (cut.Half && (cut.Sticky || (significand & 1) != 0)) {
        ++significand;
        if (significand == (std::uint64_t(1) << 53)) {
            significand >>= 1;
            ++lsbExponent;
        }
    }
    if (significand < (std::uint64_t(1) << 52)) // a denormal or zero, at the lowest exponent
        return BitImage<double>(sign | significand);
    const int field = lsbExponent + 1075;
    if (field >= 0x7FF) // overflow, masked: infinity when rounding to nearest
        return BitImage<double>(sign | ExponentField);
    return BitImage<double>(sign | (static_cast<std::uint64_t>(field) << 52) | (significand & FractionMask));
}

double StoreDouble(SoftExtended value)
{
    const double stored = RoundToDouble(value);
    if (std::isinf(stored) && value.IsFinite())
        throw EOverflow();
    return stored;
}

std::ostream& operator<<(std::ostream& out, const SoftExtended& value)
{
    const ExtendedBits bits = value.Bits();
    const std::ios_base::fmtflags flags = out.flags();
    out << (value.SignBit() ? '-' : '+') << "0x" << std::hex << (bits.SignExponent & ExtendedExponentMask) << ':'
        << bits.Significand;
    out.flags(flags);
    return out;
}
