#include "platform/rtl/error_line.h"

#include <cstdio>
#include <string>

void WriteErrorLine(std::initializer_list<std::string_view> parts) noexcept
{
    // Not through printf's formatting: in a web page that would link all of printf for three lines of text.
    try {
        std::string line;
        for (const std::string_view part : parts)
            line += part;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    } catch (...) {
        // No memory for the line: its parts one by one.
        for (const std::string_view part : parts)
            std::fwrite(part.data(), 1, part.size(), stderr);
        std::fputc('\n', stderr);
    }
}
