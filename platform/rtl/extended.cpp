#include "platform/rtl/extended.h"

#include "platform/rtl/sysutils.h"

#include <cmath>

namespace {

// x87 control word fields.
constexpr unsigned short ExceptionMasks = 0x003F; // invalid, denormal, zero-divide, overflow, underflow, precision
constexpr unsigned short PrecisionControl = 0x0300; // 11 = 64-bit significand
constexpr unsigned short RoundingControl = 0x0C00; // 00 = round to nearest

}

void SetX87ControlWord(unsigned short controlWord)
{
    asm volatile("fldcw %0" : : "m"(controlWord));
}

unsigned short X87ControlWord()
{
    unsigned short controlWord = 0;
    asm volatile("fnstcw %0" : "=m"(controlWord));
    return controlWord;
}

ExtendedPrecisionScope::ExtendedPrecisionScope()
    : savedControlWord_(X87ControlWord())
{
    // Every exception stays masked: overflow is detected where a value is stored, never by a trap.
    const auto controlWord
        = static_cast<unsigned short>((savedControlWord_ & ~RoundingControl) | PrecisionControl | ExceptionMasks);
    SetX87ControlWord(controlWord);
}

ExtendedPrecisionScope::~ExtendedPrecisionScope()
{
    SetX87ControlWord(savedControlWord_);
}

double StoreDouble(Extended value)
{
    // The volatile store makes the compiler round to double here even where it keeps doubles in x87 registers
    // (i686), as FSTP m64 does; with overflow masked the store gives infinity, which is how it is detected.
    volatile double stored = static_cast<double>(value);
    const double result = stored;
    if (std::isinf(result) && std::isfinite(value))
        throw EOverflow();
    return result;
}
