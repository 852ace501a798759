#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number text of the accepted form, reduced to its significant digits: the value is
// (Negative ? -1 : 1) * Digits * 10^Exponent. Digits has no leading zeros and is empty for zero.
struct DecimalText {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
    // Digits were dropped beyond MaxSignificantDigits and at least one of them was not zero. The last kept digit
    // is then followed by a '1' in Digits, so the reduced value still lies strictly between the same two
    // neighbouring doubles as the full text.
    bool Truncated = false;
};

// More digits than any double or extended rounding decision can depend on in practice (a double needs at most
// 767); the rest only decides whether a sticky nonzero digit follows.
inline constexpr std::size_t MaxSignificantDigits = 800;

// A written exponent of this size or more, in either direction, makes the text invalid.
inline constexpr std::int64_t ExponentLimit = 5000;

// Reads a text of the accepted form: optional spaces, an optional sign, decimal digits with at most one separator
// (at least one digit or the separator), an optional exponent (E or e, an optional sign, zero or more digits),
// optional spaces. Returns nothing for any other text. Runs in time linear in the text's length.
std::optional<DecimalText> ParseDecimalText(std::string_view text, char separator);

// The reduced value as a text that std::from_chars and std::strtold read the same way in every locale: an
// optional '-', the digits (or "0") and "e" with the exponent; no decimal point.
std::string NormalisedText(const DecimalText& decimal);
