#pragma once

#include "platform/rtl/extended_bits.h"

#include <iosfwd>

// The x87 80-bit extended format in standard C++: what the check takes from the x87 unit, bit for bit as the unit
// gives it under the control word the check runs with (64-bit significand, round to nearest, every exception
// masked). It serves targets whose long double is another format (64-bit ARM, WebAssembly) and is compared with the
// x87 unit on x86.
//
// Values are kept in the memory layout of the format. Every result is in the unit's canonical encodings; an operand
// in an encoding the unit rejects (an unnormal, a pseudo-infinity or pseudo-NaN) gives the default NaN, as there.
class SoftExtended {
public:
    constexpr SoftExtended() = default; // +0

    // Exact, as the unit loads a double (FLD m64): a signalling NaN becomes quiet.
    SoftExtended(double value); // NOLINT(google-explicit-constructor): converts as long double does

    static constexpr SoftExtended FromBits(ExtendedBits bits) { return SoftExtended(bits); }
    constexpr ExtendedBits Bits() const { return bits_; }

    // The sum rounded to nearest, ties to even, at 64 bits (FADD).
    SoftExtended& operator+=(const SoftExtended& other);
    friend SoftExtended operator+(SoftExtended a, const SoftExtended& b) { return a += b; }

    // The sign flipped (FCHS), for NaN and zero too.
    SoftExtended operator-() const;

    // Exact comparison of the values: +0 equals -0, a NaN equals nothing (FUCOM).
    friend bool operator==(const SoftExtended& a, const SoftExtended& b);

    bool IsNan() const;
    bool IsFinite() const;
    bool SignBit() const { return (bits_.SignExponent & ExtendedSignBit) != 0; }

private:
    explicit constexpr SoftExtended(ExtendedBits bits)
        : bits_(bits)
    {
    }

    ExtendedBits bits_;
};

// Stores the value as a double, as FST m64 does: rounded to nearest, ties to even, denormals included. Raises
// EOverflow when the value is finite but too large for a double.
double StoreDouble(SoftExtended value);

// The store without the error: infinity where StoreDouble raises.
double RoundToDouble(SoftExtended value);

// The sign, the exponent field and the significand in hexadecimal, for test messages.
std::ostream& operator<<(std::ostream& out, const SoftExtended& value);
