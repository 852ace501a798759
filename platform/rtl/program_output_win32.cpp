#include "platform/rtl/program_output.h"
#include "platform/rtl/sysutils.h"

#include <windows.h>

// The C run-time library's wide arguments of the command line, split by its own rules (quotes, backslashes); the
// program's main() receives them in the ANSI code page, which cannot hold every character.
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expandWildcards, int* startInfo);

namespace {

std::string ToUtf8(const wchar_t* text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

std::wstring ToWide(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

} // namespace

std::vector<std::string> ProgramArguments(int, char**)
{
    int count = 0;
    wchar_t** arguments = nullptr;
    wchar_t** environment = nullptr;
    int startInfo = 0;
    if (__wgetmainargs(&count, &arguments, &environment, 0, &startInfo) != 0 || !arguments)
        throw Exception("Cannot read the command line");
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(ToUtf8(arguments[i]));
    return result;
}

bool SlashOptionsAreConventional()
{
    return true;
}

void ShowProgramAnswer(ProgramAnswer kind, const std::string& caption, const std::string& text)
{
    // A program of the GUI subsystem has no console to write to: the answer is a box, as the system's own
    // programs show their usage for /?.
    const UINT style = MB_OK | MB_SETFOREGROUND | (kind == ProgramAnswer::Refusal ? MB_ICONSTOP : MB_ICONINFORMATION);
    if (MessageBoxW(nullptr, ToWide(text).c_str(), ToWide(caption).c_str(), style) == 0)
        throw Exception("Cannot show the answer to the command line (error " + std::to_string(GetLastError()) + ")");
}
