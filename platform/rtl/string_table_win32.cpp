// The string table of the Windows build: the STRINGTABLE of the executable's .rc resources, made from
// resources/strings.txt (cmake/WindowsResources.cmake).
#include "platform/rtl/string_table.h"
#include "platform/rtl/sysutils.h"

#include <windows.h>

std::string LoadResString(StringId id)
{
    const int wanted = static_cast<int>(id);
    // With a zero buffer size LoadStringW gives a pointer to the text inside the resource, which is not terminated.
    const wchar_t* text = nullptr;
    const int length
        = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(wanted), reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text)
        throw Exception("strings.txt has no string " + std::to_string(wanted));
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}
