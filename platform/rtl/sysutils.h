#pragma once

#include "platform/rtl/extended.h"

#include <exception>
#include <string>

// The errors of the run-time library. Messages are UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a number in the accepted form.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An extended value too large for a double was stored as a double.
class EOverflow : public Exception {
public:
    EOverflow();
};

// The number format of the user's locale.
struct TFormatSettings {
    char DecimalSeparator = '.';
};

// The one set of format settings. Read at the moment of each conversion, so a change takes effect at the next one.
extern TFormatSettings FormatSettings;

// Sets FormatSettings from the user's locale (the numeric category as the C library resolves LC_ALL, LC_NUMERIC and
// LANG); '.' where no usable locale exists. Called at start-up.
void GetFormatSettings();

// Converts a text to a number: optional leading spaces, an optional sign, decimal digits with at most one decimal
// separator (FormatSettings.DecimalSeparator), an optional exponent (E or e, an optional sign, zero or more
// digits), optional trailing spaces. Anything else raises EConvertError with the conversion error text of the
// string table.
Extended StrToFloat(const std::string& text);
