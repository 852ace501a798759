#pragma once

#include <string>
#include <string_view>

// The component layer speaks UTF-8; the wide-character Win32 functions take UTF-16. Conversions happen here, at the
// boundary. A malformed UTF-8 sequence raises std::runtime_error rather than turning into something else.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);
