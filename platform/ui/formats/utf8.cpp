/*
 * Converts between UTF-8 bytes and code points one character at a time; decoding is strict, while
 * encoding leaves checking to the caller.
 */
#include "platform/ui/formats/utf8.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

// Leaves out the surrogates, D800 to DFFF, which UTF-8 may not encode.
bool IsUnicodeScalar(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// On failure, position and codePoint stay as they were, so a caller that wants to go on must step
// past the bad byte itself. The end of the text also returns false.
bool DecodeUtf8(std::string_view text, std::size_t& position, char32_t& codePoint)
{
    if (position >= text.size())
        return false;
    auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length;
    char32_t value;
    char32_t smallest;
    if (lead < 0x80) {
        codePoint = lead;
        ++position;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return false;
    }
    // Subtracting cannot wrap, as position is below the size here.
    if (text.size() - position < length)
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        auto byte = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuation(byte))
            return false;
        // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        value = (value << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 yields 0, below the 0x80 that two bytes must reach.
    if (value < smallest || !IsUnicodeScalar(value))
        return false;
    codePoint = value;
    position += length;
    return true;
}

// Does not check its input; test doubtful values with IsUnicodeScalar first.
void AppendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}
