#include "platform/rtl/x87_extended.h"

#include "platform/rtl/sysutils.h"

#include <cmath>
#include <cstring>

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

X87PrecisionScope::X87PrecisionScope()
    : savedControlWord_(X87ControlWord())
{
    // Every exception stays masked: overflow is detected where a value is stored, never by a trap.
    const auto controlWord
        = static_cast<unsigned short>((savedControlWord_ & ~RoundingControl) | PrecisionControl | ExceptionMasks);
    SetX87ControlWord(controlWord);
}

X87PrecisionScope::~X87PrecisionScope()
{
    SetX87ControlWord(savedControlWord_);
}

double StoreDouble(long double value)
{
    // The volatile store makes the compiler round to double here even where it keeps doubles in x87 registers
    // (i686), as FSTP m64 does; with overflow masked the store gives infinity, which is how it is detected.
    volatile double stored = static_cast<double>(value);
    const double result = stored;
    if (std::isinf(result) && std::isfinite(value))
        throw EOverflow();
    return result;
}

// The x87 format lies in the first ten bytes of a long double, little-endian: the significand, then the sign and
// exponent word.
ExtendedBits BitsOf(long double value)
{
    unsigned char image[sizeof value];
    std::memcpy(image, &value, sizeof value);
    ExtendedBits bits;
    std::memcpy(&bits.Significand, image, sizeof bits.Significand);
    std::memcpy(&bits.SignExponent, image + sizeof bits.Significand, sizeof bits.SignExponent);
    return bits;
}

long double X87FromBits(ExtendedBits bits)
{
    unsigned char image[sizeof(long double)] = {};
    std::memcpy(image, &bits.Significand, sizeof bits.Significand);
    std::memcpy(image + sizeof bits.Significand, &bits.SignExponent, sizeof bits.SignExponent);
    long double value = 0;
    std::memcpy(&value, image, sizeof value);
    return value;
}
