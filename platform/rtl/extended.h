#pragma once

#include <limits>

// The extended type of the check: the x87 80-bit format, 64-bit significand, round to nearest. On x86 compilers
// that is long double; elsewhere the sums would silently lose bits, so the build stops.
#if !(defined(__i386__) || defined(__x86_64__) || defined(_M_IX86))
#error "The sums need the x87 80-bit extended format; this target has no x87 unit."
#endif
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
    "long double is not the x87 80-bit extended format on this compiler (MSVC, or -mlong-double-64): the sums of "
    "the check need a 64-bit significand");

using Extended = long double;

// Stores an extended value as a double, as the x87 unit does with FSTP m64. Raises EOverflow when the value is
// finite but too large for a double. Floating-point traps stay masked: the overflow is detected here.
double StoreDouble(Extended value);

// Sets the x87 precision control to 64 bits and rounding to nearest for its lifetime and restores the previous
// control word afterwards. Some runtimes (MinGW's among them) start with a 53-bit precision control.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope();
    ~ExtendedPrecisionScope();
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
    unsigned short savedControlWord_;
};

// The x87 control word as it is now (FNSTCW).
unsigned short X87ControlWord();

// Loads an x87 control word (FLDCW). For tests that start from another runtime's control word.
void SetX87ControlWord(unsigned short controlWord);
