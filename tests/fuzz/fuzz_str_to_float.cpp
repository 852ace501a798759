// Feeds arbitrary bytes to StrToFloat with '.' and with ',' as the decimal separator. Every text must end in a
// value or in EConvertError, and the outcome must match a second, plainly written reading of the accepted form:
// a valid text's store to double equals the double that std::from_chars gives for it, its extended value is the
// one strtold gives (or the nearest double where that would round twice), and whole numbers of up to 19 digits
// are exact.

#include "platform/rtl/sysutils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Expected {
    std::string Text; // the number with '.' as separator and an explicit exponent, for from_chars and strtold
    bool ExponentTooLarge = false;
    bool WholeNumber = false; // no separator, no exponent, at most 19 digits
    std::string Whole;
    bool Negative = false;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<Expected> Read(std::string_view text, char separator)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view body = text.substr(first, text.find_last_not_of(' ') - first + 1);
    Expected expected;
    std::size_t i = 0;
    if (body[i] == '+' || body[i] == '-') {
        expected.Negative = body[i] == '-';
        if (expected.Negative)
            expected.Text += '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    int separators = 0;
    while (i < body.size() && (IsDigit(body[i]) || body[i] == separator)) {
        separators += body[i] == separator;
        ++i;
    }
    std::string mantissa(body.substr(mantissaStart, i - mantissaStart));
    if (mantissa.empty() || separators > 1)
        return std::nullopt;
    for (char& c : mantissa)
        if (c == separator)
            c = '.';
    expected.WholeNumber = separators == 0 && i == body.size() && mantissa.size() <= 19;
    expected.Whole = mantissa;
    expected.Text += "0" + mantissa + (separators == 1 ? "0" : "");

    std::string exponent = "0";
    bool negativeExponent = false;
    if (i < body.size()) {
        if (body[i] != 'E' && body[i] != 'e')
            return std::nullopt;
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            negativeExponent = body[i] == '-';
            ++i;
        }
        const std::string_view digits = body.substr(i);
        for (const char c : digits)
            if (!IsDigit(c))
                return std::nullopt;
        const std::size_t significant = digits.find_first_not_of('0');
        if (significant != std::string_view::npos) {
            exponent = std::string(digits.substr(significant));
            expected.ExponentTooLarge = exponent.size() > 4 || std::stoi(exponent) >= 5000;
        }
    }
    expected.Text += std::string("e") + (negativeExponent ? "-" : "") + exponent;
    return expected;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void Check(const std::string& text, char separator)
{
    FormatSettings.DecimalSeparator = separator;
    const std::optional<Expected> expected = Read(text, separator);
    Extended value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError&) {
        if (!expected || expected->ExponentTooLarge)
            return;
        // Otherwise the only reason left is a value too large for extended.
        if (!std::isinf(std::strtold(expected->Text.c_str(), nullptr)))
            std::abort();
        return;
    }
    if (!expected || expected->ExponentTooLarge)
        std::abort();

    const Extended extended = std::strtold(expected->Text.c_str(), nullptr);
    if (std::isinf(extended) || std::isnan(value))
        std::abort();
    double nearest = 0;
    const char* begin = expected->Text.c_str();
    const auto [end, error] = std::from_chars(begin, begin + expected->Text.size(), nearest);
    if (end != begin + expected->Text.size())
        std::abort();
    if (error == std::errc()) {
        if (!SameBits(StoreDouble(value), nearest))
            std::abort();
    } else if (std::fabs(extended) > 1) {
        try {
            StoreDouble(value);
            std::abort();
        } catch (const EOverflow&) {
        }
    } else if (StoreDouble(value) != 0) {
        std::abort();
    }
    // The extended value is the nearest one, give or take the last bit where more than 800 digits were cut, unless
    // it is the nearest double.
    const bool nearExtended = value == extended || value == std::nextafter(extended, HUGE_VALL)
        || value == std::nextafter(extended, -HUGE_VALL);
    if (!nearExtended && !(error == std::errc() && value == nearest))
        std::abort();
    if (expected->WholeNumber) {
        const auto whole = static_cast<Extended>(std::strtoull(expected->Whole.c_str(), nullptr, 10));
        if (value != (expected->Negative ? -whole : whole))
            std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ExtendedPrecisionScope precision;
    Check(text, '.');
    Check(text, ',');
    return 0;
}
