#include "platform/rtl/accepted_number.h"
#include "platform/rtl/str_to_float_paths.h"
#include "platform/rtl/x87_extended.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

long double ExactWholeNumber(const DecimalText& decimal)
{
    std::uint64_t value = 0;
    for (const char digit : decimal.Digits)
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    for (std::int64_t i = 0; i < decimal.Exponent; ++i)
        value *= 10;
    const long double magnitude = static_cast<long double>(value);
    return decimal.Negative ? -magnitude : magnitude;
}

// Up to 19 digits fit the significand, and so do the powers of ten up to 10^27 (5^27 < 2^64): for such a decimal
// one multiplication or division in extended, rounded once, gives the nearest extended value.
constexpr std::size_t MaxShortDigits = 19;
constexpr std::int64_t MaxExactPowerOfTen = 27;

constexpr long double PowerOfTen(std::int64_t exponent)
{
    long double power = 1;
    for (std::int64_t i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The extended value nearest to the decimal, with the sign; infinity when it is too large for extended.
long double NearestExtended(const DecimalText& decimal, const std::string& normalised)
{
    if (decimal.Digits.size() <= MaxShortDigits && decimal.Exponent >= -MaxExactPowerOfTen
        && decimal.Exponent <= MaxExactPowerOfTen) {
        std::uint64_t digits = 0;
        for (const char digit : decimal.Digits)
            digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
        const long double significand = static_cast<long double>(digits);
        const long double magnitude = decimal.Exponent >= 0 ? significand * PowerOfTen(decimal.Exponent)
                                                            : significand / PowerOfTen(-decimal.Exponent);
        return decimal.Negative ? -magnitude : magnitude;
    }
    // strtold reads a text without a decimal point the same way in every locale, and rounds correctly, denormals
    // included.
    return std::strtold(normalised.c_str(), nullptr);
}

// Rounds to double as a store to memory does, also where the compiler keeps doubles in x87 registers (i686).
double RoundedToDouble(long double value)
{
    volatile double stored = static_cast<double>(value);
    return stored;
}

// The extended value nearest to the decimal, unless rounding that value once more to double would not give the
// double nearest to the decimal (a decimal just beside a double midpoint can round onto the midpoint in extended,
// and the tie then goes the wrong way). In that case the nearest double itself is returned: it is exact in
// extended, so the check's store to double keeps it.
long double RoundedValue(const DecimalText& decimal)
{
    const std::string text = NormalisedText(decimal);
    const long double extended = NearestExtended(decimal, text);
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

long double X87StrToFloat(const std::string& text)
{
    const DecimalText decimal = AcceptedNumber(text);
    if (decimal.Digits.empty())
        return decimal.Negative ? -0.0L : 0.0L;

    X87PrecisionScope precision;
    const std::int64_t magnitude = static_cast<std::int64_t>(decimal.Digits.size()) + decimal.Exponent;
    if (decimal.Exponent >= 0 && magnitude <= MaxExactDigits)
        return ExactWholeNumber(decimal);
    return RoundedValue(decimal);
}
