#pragma once

#include "platform/rtl/extended_bits.h"

#include <limits>

// The x87 unit's extended arithmetic, through the compiler's long double. Built only where that is the x87 80-bit
// format (ZELTA_HAVE_X87): x86 with GCC or Clang.
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
    "long double is not the x87 80-bit extended format on this compiler: build with ZELTA_SOFT_EXTENDED");

// Stores an extended value as a double, as the x87 unit does with FSTP m64. Raises EOverflow when the value is
// finite but too large for a double. Floating-point traps stay masked: the overflow is detected here.
double StoreDouble(long double value);

// Sets the x87 precision control to 64 bits and rounding to nearest for its lifetime and restores the previous
// control word afterwards. Some runtimes (MinGW's among them) start with a 53-bit precision control.
class X87PrecisionScope {
public:
    X87PrecisionScope();
    ~X87PrecisionScope();
    X87PrecisionScope(const X87PrecisionScope&) = delete;
    X87PrecisionScope& operator=(const X87PrecisionScope&) = delete;

private:
    unsigned short savedControlWord_;
};

// The x87 control word as it is now (FNSTCW).
unsigned short X87ControlWord();

// Loads an x87 control word (FLDCW). For tests that start from another runtime's control word.
void SetX87ControlWord(unsigned short controlWord);

// The value's memory image, and a value from one.
ExtendedBits BitsOf(long double value);
long double X87FromBits(ExtendedBits bits);
