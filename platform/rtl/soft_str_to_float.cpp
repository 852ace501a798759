#include "platform/rtl/accepted_number.h"
#include "platform/rtl/bit_image.h"
#include "platform/rtl/decimal_to_binary.h"
#include "platform/rtl/str_to_float_paths.h"

namespace {

SoftExtended EncodedExtended(const RoundedBinary& rounded, bool negative)
{
    ExtendedBits bits { negative ? ExtendedSignBit : std::uint16_t(0), rounded.Significand };
    if ((rounded.Significand & ExtendedIntegerBit) != 0) // normal; otherwise a denormal or zero, exponent field 0
        bits.SignExponent |= static_cast<std::uint16_t>(rounded.LsbExponent + ExtendedExponentBias + 63);
    return SoftExtended::FromBits(bits);
}

double EncodedDouble(const RoundedBinary& rounded)
{
    constexpr std::uint64_t Hidden = std::uint64_t(1) << 52;
    if (rounded.Significand < Hidden) // a denormal, at the lowest exponent
        return BitImage<double>(rounded.Significand);
    const auto field = static_cast<std::uint64_t>(rounded.LsbExponent + 1075);
    return BitImage<double>((field << 52) | (rounded.Significand - Hidden));
}

}

SoftExtended SoftStrToFloat(const std::string& text)
{
    const DecimalText decimal = AcceptedNumber(text);
    if (decimal.Digits.empty())
        return decimal.Negative ? -SoftExtended() : SoftExtended();

    const ExactDecimal exact(decimal);
    const RoundedBinary extended = exact.RoundedTo(ExtendedFormat);
    if (extended.Overflow)
        RaiseConvertError();
    const SoftExtended nearestExtended = EncodedExtended(extended, decimal.Negative);

    // As on the x87 path: where rounding the nearest extended value once more to double would not give the double
    // nearest to the decimal (it lies within half an extended ulp of a double midpoint), the nearest double is the
    // value. Beyond the range of a double, or where the nearest double is zero, the extended value stays.
    const RoundedBinary nearestDouble = exact.RoundedTo(DoubleFormat);
    if (nearestDouble.Overflow || nearestDouble.Significand == 0)
        return nearestExtended;
    const double magnitude = EncodedDouble(nearestDouble);
    const double nearest = decimal.Negative ? -magnitude : magnitude;
    if (RoundToDouble(nearestExtended) != nearest)
        return SoftExtended(nearest);
    return nearestExtended;
}
