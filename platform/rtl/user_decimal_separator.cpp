#include "platform/rtl/user_decimal_separator.h"

#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

// The locale name of the numeric category, looked up as the C library does: the first of LC_ALL, LC_NUMERIC and
// LANG that is set and not empty, else the "C" locale. Only this category is looked up, so that a broken setting
// of another category does not hide the separator.
std::string NumericLocaleName()
{
    for (const char* variable : { "LC_ALL", "LC_NUMERIC", "LANG" }) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// The decimal separator of the numeric locale, or '.' when that locale cannot be loaded or its separator is not a
// single (ASCII) byte.
char NumericLocaleSeparator()
{
    try {
        const std::locale user(NumericLocaleName());
        const char narrow = std::use_facet<std::numpunct<char>>(user).decimal_point();
        const wchar_t wide = std::use_facet<std::numpunct<wchar_t>>(user).decimal_point();
        const auto byte = static_cast<unsigned char>(narrow);
        if (byte == 0 || byte >= 0x80 || static_cast<wchar_t>(byte) != wide)
            return '.';
        return narrow;
    } catch (const std::runtime_error&) {
        return '.';
    }
}

}

char UserDecimalSeparator()
{
    return NumericLocaleSeparator();
}
