/*
 * Feeds one input to the x87 unit and to the software implementation and turns each outcome into
 * text, either hex bits or the name of an exception, so that comparing the paths means comparing
 * two strings. The three entry points hold an X87PrecisionScope while they run and pass their
 * values through the small helpers. The first mismatch goes straight back to the caller as a
 * message, and an empty optional means agreement. Comparing bits instead of values keeps zeros of
 * different sign and NaNs of different payload apart.
 */
#include "tests/differential/extended_paths.h"

#include "platform/rtl/bit_image.h"
#include "platform/rtl/soft_extended.h"
#include "platform/rtl/str_to_float_paths.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/x87_extended.h"

#include <iomanip>
#include <sstream>

namespace {

std::string Hex(ExtendedBits bits)
{
    std::ostringstream out;
    // The width lasts for one insertion and is set for each field, while hex and the fill stay in
    // force; 1.0 comes out as 3fff:8000000000000000.
    out << std::hex << std::setfill('0') << std::setw(4) << bits.SignExponent << ':' << std::setw(16)
        << bits.Significand;
    return out.str();
}

std::string Hex(double value)
{
    std::ostringstream out;
    out << std::hex << std::setfill('0') << std::setw(16) << BitImage<std::uint64_t>(value);
    return out.str();
}

// A store to double as text: its bits, or the error.
template<typename Value> std::string Stored(const Value& value)
{
    // An overflow becomes a result like any other, so paths that both overflow agree, and an
    // overflow on one path alone is a difference.
    try {
        return Hex(StoreDouble(value));
    } catch (const EOverflow&) {
        return "EOverflow";
    }
}

PathDifference Differ(std::string what, const std::string& x87, const std::string& soft)
{
    if (x87 == soft)
        return std::nullopt;
    return what + ": x87 " + x87 + ", software " + soft;
}

PathDifference CompareValues(const std::string& what, long double x87, SoftExtended soft)
{
    if (auto difference = Differ(what + " bits", Hex(BitsOf(x87)), Hex(soft.Bits())))
        return difference;
    return Differ(what + " stored", Stored(x87), Stored(soft));
}

template<typename Convert> std::string Converted(Convert convert, const std::string& text)
{
    try {
        const auto value = convert(text);
        // The const on value makes its decltype const long double. The branch must be constexpr
        // because a long double has no Bits() to compile.
        if constexpr (std::is_same_v<decltype(value), const long double>)
            return Hex(BitsOf(value)) + " stored " + Stored(value);
        else
            return Hex(value.Bits()) + " stored " + Stored(value);
    } catch (const EConvertError&) {
        return "EConvertError";
    }
}

}

PathDifference CompareConversion(const std::string& text, char separator)
{
    X87PrecisionScope precision;
    // Set before either conversion runs, and still in force after the return.
    FormatSettings.DecimalSeparator = separator;
    const std::string x87 = Converted(X87StrToFloat, text);
    const std::string soft = Converted(SoftStrToFloat, text);
    // Only the message is cut to 200 characters; both conversions got the whole text.
    return Differ("StrToFloat(\"" + text.substr(0, 200) + "\") with '" + std::string(1, separator) + "'", x87, soft);
}

PathDifference CompareSums(std::span<const double> values, double target)
{
    if (values.empty())
        return std::nullopt;
    X87PrecisionScope precision;
    // volatile: every operand is loaded from memory at run time, as the check's are.
    volatile long double x87 = values[0];
    SoftExtended soft = values[0];
    if (auto difference = CompareValues("load of " + Hex(values[0]), x87, soft))
        return difference;
    for (std::size_t i = 1; i < values.size(); ++i) {
        // Kept because an addition can leave the sum as it was: 2^70 + 1 rounds back to 2^70 in a
        // 64-bit significand.
        const volatile long double before = x87;
        const SoftExtended softBefore = soft;
        volatile long double operand = values[i];
        x87 = x87 + operand;
        soft += values[i];
        const std::string step = "sum after " + std::to_string(i + 1) + " operands (adding " + Hex(values[i]) + ")";
        if (auto difference = CompareValues(step, x87, soft))
            return difference;
        const volatile long double targetX87 = target;
        // Both arrays hold operand, target and previous sum in the same order, since the message
        // names a comparison by its index alone. A NaN sum is unequal even to itself, so the x87
        // entries are then all false.
        const bool x87Equal[] = { x87 == operand, x87 == targetX87, x87 == before };
        const bool softEqual[] = { soft == SoftExtended(values[i]), soft == SoftExtended(target), soft == softBefore };
        for (int k = 0; k < 3; ++k) {
            if (x87Equal[k] != softEqual[k])
                return step + ": comparison " + std::to_string(k) + " differs (x87 "
                    + (x87Equal[k] ? "equal" : "unequal") + ")";
        }
    }
    return std::nullopt;
}

PathDifference CompareBits(
    std::uint16_t aSignExponent, std::uint64_t aSignificand, std::uint16_t bSignExponent, std::uint64_t bSignificand)
{
    X87PrecisionScope precision;
    const ExtendedBits aBits { aSignExponent, aSignificand };
    const ExtendedBits bBits { bSignExponent, bSignificand };
    volatile long double a = X87FromBits(aBits);
    volatile long double b = X87FromBits(bBits);
    const SoftExtended softA = SoftExtended::FromBits(aBits);
    const SoftExtended softB = SoftExtended::FromBits(bBits);
    const std::string operands = Hex(aBits) + " and " + Hex(bBits);
    if (auto difference = Differ("store of " + Hex(aBits), Stored(static_cast<long double>(a)), Stored(softA)))
        return difference;
    if ((a == b) != (softA == softB))
        return "comparison of " + operands + " differs";
    const long double sum = a + b;
    return CompareValues("sum of " + operands, sum, softA + softB);
}
