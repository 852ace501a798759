#pragma once

#include "platform/rtl/soft_extended.h"

// The extended type of the check: the x87 80-bit format, 64-bit significand, round to nearest. The build chooses
// its arithmetic (CMake option ZELTA_SOFT_EXTENDED): the x87 unit through long double where that is the x87 format
// (x86), the exact software implementation everywhere else (64-bit ARM, WebAssembly). Both give the same bits.
#if !defined(ZELTA_SOFT_EXTENDED) || !defined(ZELTA_HAVE_X87)
#error "ZELTA_SOFT_EXTENDED and ZELTA_HAVE_X87 come from the build (zelta_core's compile definitions)"
#endif

#if ZELTA_SOFT_EXTENDED

using Extended = SoftExtended;

// The software arithmetic always works at 64 bits, rounding to nearest: there is no control word to set.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope() { }
    ~ExtendedPrecisionScope() { }
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;
};

inline ExtendedBits BitsOf(SoftExtended value)
{
    return value.Bits();
}
inline Extended ExtendedFromBits(ExtendedBits bits)
{
    return SoftExtended::FromBits(bits);
}
inline bool IsFinite(SoftExtended value)
{
    return value.IsFinite();
}

#else

#include "platform/rtl/x87_extended.h"

#include <cmath>

using Extended = long double;
using ExtendedPrecisionScope = X87PrecisionScope;

inline Extended ExtendedFromBits(ExtendedBits bits)
{
    return X87FromBits(bits);
}
inline bool IsFinite(long double value)
{
    return std::isfinite(value);
}

#endif

// Stores an extended value as a double (StoreDouble, declared with each path): rounded to nearest, raising EOverflow
// when the value is finite but too large for a double.
