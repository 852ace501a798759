#include "platform/rtl/decimal_text.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}

std::optional<DecimalText> ParseDecimalText(std::string_view text, char separator)
{
    DecimalText result;
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && text[pos] == ' ')
        ++pos;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        result.Negative = text[pos] == '-';
        ++pos;
    }

    // The mantissa. Leading zeros carry no digit; a digit after the separator moves the exponent down by one unless
    // it is dropped as insignificant; a dropped digit before the separator moves the exponent up by one. The
    // exponent can move by at most the text's length, so it cannot overflow 64 bits here.
    bool sawDigit = false;
    bool sawSeparator = false;
    bool droppedNonZero = false;
    for (; pos < end; ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            sawDigit = true;
            if (result.Digits.empty() && c == '0') {
                if (sawSeparator)
                    --result.Exponent;
            } else if (result.Digits.size() < MaxSignificantDigits) {
                result.Digits.push_back(c);
                if (sawSeparator)
                    --result.Exponent;
            } else {
                droppedNonZero = droppedNonZero || c != '0';
                if (!sawSeparator)
                    ++result.Exponent;
            }
        } else if (c == separator && !sawSeparator) {
            sawSeparator = true;
        } else {
            break;
        }
    }
    if (!sawDigit && !sawSeparator)
        return std::nullopt;

    // The exponent as written. Its digits are summed with saturation at ExponentLimit, so that any number of them
    // (leading zeros included) is read in linear time without overflow; the limit applies to the written exponent,
    // not to the effective one that the mantissa's digits and separator also move.
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        std::int64_t written = 0;
        for (; pos < end && IsDigit(text[pos]); ++pos) {
            if (written < ExponentLimit)
                written = written * 10 + (text[pos] - '0');
        }
        if (written >= ExponentLimit)
            return std::nullopt;
        result.Exponent += negativeExponent ? -written : written;
    }

    while (pos < end && text[pos] == ' ')
        ++pos;
    if (pos != end)
        return std::nullopt;

    if (droppedNonZero) {
        result.Digits.push_back('1');
        --result.Exponent;
        result.Truncated = true;
    } else {
        std::size_t kept = result.Digits.size();
        while (kept > 0 && result.Digits[kept - 1] == '0')
            --kept;
        result.Exponent += static_cast<std::int64_t>(result.Digits.size() - kept);
        result.Digits.resize(kept);
    }
    if (result.Digits.empty())
        result.Exponent = 0;
    return result;
}

std::string NormalisedText(const DecimalText& decimal)
{
    std::string text;
    text.reserve(decimal.Digits.size() + 24);
    if (decimal.Negative)
        text.push_back('-');
    text += decimal.Digits.empty() ? std::string_view("0") : std::string_view(decimal.Digits);
    text.push_back('e');
    text += std::to_string(decimal.Exponent);
    return text;
}
