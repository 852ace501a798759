#pragma once

#include <string>
#include <string_view>

// The component layer speaks UTF-8; the wide-character Win32 functions take UTF-16. Conversions happen here, at the
// boundary. A malformed UTF-8 sequence raises std::runtime_error rather than turning into something else.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

// Inside the component layer a line ends with LF; the system's edit controls, static texts and boxes end it with
// CR LF. Texts going to a control or box (UTF-8, LF) become the system's (UTF-16, CR LF), and texts read back from
// a control the other way round. A CR not followed by LF is kept as it is both ways.
std::wstring ToSystemText(std::string_view text);
std::string FromSystemText(std::wstring_view text);
