#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads one UTF-8 encoded character at text[position] and moves position past it. Returns false, leaving position
// unchanged, for anything that is not a well-formed sequence: a stray continuation byte, a truncated sequence, an
// overlong form, a surrogate or a value above U+10FFFF.
bool DecodeUtf8(std::string_view text, std::size_t& position, char32_t& codePoint);

// True for a Unicode scalar value: U+0000 to U+10FFFF without the surrogates.
bool IsUnicodeScalar(char32_t codePoint);

// Appends a Unicode scalar value as UTF-8.
void AppendUtf8(std::string& text, char32_t codePoint);
