#include "platform/rtl/user_decimal_separator.h"

#include <windows.h>

char UserDecimalSeparator()
{
    // The separator of the regional settings as the user has set it, at most three characters long.
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    // The length counts the terminating zero: a single character gives 2.
    if (length != 2 || separator[0] == 0 || separator[0] >= 0x80)
        return '.';
    return static_cast<char>(separator[0]);
}
