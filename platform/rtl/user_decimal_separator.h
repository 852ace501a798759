#pragma once

// The decimal separator of the user's locale, one byte; '.' where no usable locale exists or where its separator
// is not a single ASCII character. On Linux the numeric category as the C library resolves it from the
// environment (user_decimal_separator.cpp); on Windows the user's regional settings
// (user_decimal_separator_win32.cpp).
char UserDecimalSeparator();
