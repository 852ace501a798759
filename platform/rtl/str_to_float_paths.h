#pragma once

#include "platform/rtl/soft_extended.h"

#include <string>

// StrToFloat on each arithmetic path. StrToFloat itself is the one that the build chose (see extended.h); on x86
// both exist, so that tests can compare them bit for bit.

// Converts with the software path: the decimal's exact value rounded once, in integer arithmetic only.
SoftExtended SoftStrToFloat(const std::string& text);

#if ZELTA_HAVE_X87
// Converts with the x87 unit and the C library's strtold.
long double X87StrToFloat(const std::string& text);
#endif
