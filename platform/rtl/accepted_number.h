#pragma once

#include "platform/rtl/decimal_text.h"

#include <string>

// The first half of StrToFloat, shared by both arithmetic paths: reads a text of the accepted form with the current
// decimal separator and sorts out what needs no conversion. Raises EConvertError (with the string table's text) for
// any other text and for a magnitude that is certainly too large for extended; returns the decimal with empty Digits
// (and its sign) when it is zero or certainly below half the smallest extended denormal.
DecimalText AcceptedNumber(const std::string& text);

// Raises EConvertError with the conversion error text of the string table.
[[noreturn]] void RaiseConvertError();

// Whole numbers below 10^19 fit 64 bits and so the 64-bit significand of extended: they are exact.
inline constexpr std::int64_t MaxExactDigits = 19;
