#include "platform/rtl/decimal_text.h"
#include "platform/rtl/string_table.h"
#include "platform/rtl/sysutils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

[[noreturn]] void RaiseConvertError()
{
    throw EConvertError(LoadResString(StringId::SInvalidFloat));
}

// Whole numbers below 10^19 fit 64 bits and so the 64-bit significand of extended: they are built exactly.
constexpr std::int64_t MaxExactDigits = 19;

// The value lies in [10^(Magnitude-1), 10^Magnitude). The largest extended value is about 1.19e4932 and half the
// smallest denormal about 1.8e-4951: outside these magnitudes the outcome is known without converting.
constexpr std::int64_t TooLargeMagnitude = 4934;
constexpr std::int64_t ZeroMagnitude = -4951;

Extended ExactWholeNumber(const DecimalText& decimal)
{
    std::uint64_t value = 0;
    for (const char digit : decimal.Digits)
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    for (std::int64_t i = 0; i < decimal.Exponent; ++i)
        value *= 10;
    const Extended magnitude = static_cast<Extended>(value);
    return decimal.Negative ? -magnitude : magnitude;
}

// Up to 19 digits fit the significand, and so do the powers of ten up to 10^27 (5^27 < 2^64): for such a decimal
// one multiplication or division in extended, rounded once, gives the nearest extended value.
constexpr std::size_t MaxShortDigits = 19;
constexpr std::int64_t MaxExactPowerOfTen = 27;

constexpr Extended PowerOfTen(std::int64_t exponent)
{
    Extended power = 1;
    for (std::int64_t i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The extended value nearest to the decimal, with the sign; infinity when it is too large for extended.
Extended NearestExtended(const DecimalText& decimal, const std::string& normalised)
{
    if (decimal.Digits.size() <= MaxShortDigits && decimal.Exponent >= -MaxExactPowerOfTen
        && decimal.Exponent <= MaxExactPowerOfTen) {
        std::uint64_t digits = 0;
        for (const char digit : decimal.Digits)
            digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
        const Extended significand = static_cast<Extended>(digits);
        const Extended magnitude = decimal.Exponent >= 0 ? significand * PowerOfTen(decimal.Exponent)
                                                         : significand / PowerOfTen(-decimal.Exponent);
        return decimal.Negative ? -magnitude : magnitude;
    }
    // strtold reads a text without a decimal point the same way in every locale, and rounds correctly, denormals
    // included.
    return std::strtold(normalised.c_str(), nullptr);
}

// Rounds to double as a store to memory does, also where the compiler keeps doubles in x87 registers (i686).
double RoundedToDouble(Extended value)
{
    volatile double stored = static_cast<double>(value);
    return stored;
}

// The extended value nearest to the decimal, unless rounding that value once more to double would not give the
// double nearest to the decimal (a decimal just beside a double midpoint can round onto the midpoint in extended,
// and the tie then goes the wrong way). In that case the nearest double itself is returned: it is exact in
// extended, so the check's store to double keeps it.
Extended RoundedValue(const DecimalText& decimal)
{
    const std::string text = NormalisedText(decimal);
    const Extended extended = NearestExtended(decimal, text);
    if (std::isinf(extended))
        RaiseConvertError();

    // from_chars is locale-independent and rounds correctly to the nearest double.
    double nearestDouble = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nearestDouble);
    if (error == std::errc() && end == text.data() + text.size()) {
        if (RoundedToDouble(extended) != nearestDouble)
            return nearestDouble;
        return extended;
    }
    // Out of the range of a double: too large (the store to double overflows either way) or so small that the
    // nearest double is zero (a tie at half the smallest denormal goes to the even zero as well).
    return extended;
}

}

Extended StrToFloat(const std::string& text)
{
    const std::optional<DecimalText> decimal = ParseDecimalText(text, FormatSettings.DecimalSeparator);
    if (!decimal)
        RaiseConvertError();
    if (decimal->Digits.empty())
        return decimal->Negative ? -0.0L : 0.0L;

    const std::int64_t magnitude = static_cast<std::int64_t>(decimal->Digits.size()) + decimal->Exponent;
    if (magnitude >= TooLargeMagnitude)
        RaiseConvertError();
    if (magnitude <= ZeroMagnitude)
        return decimal->Negative ? -0.0L : 0.0L;

    ExtendedPrecisionScope precision;
    if (decimal->Exponent >= 0 && magnitude <= MaxExactDigits)
        return ExactWholeNumber(*decimal);
    return RoundedValue(*decimal);
}
