/*
 * Finds a numbered text by scanning the embedded table from the top. The first line with the
 * wanted id ends the scan, so a malformed line raises only when reached before it.
 */
#include "platform/rtl/string_table.h"

#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"

#include <charconv>
#include <string_view>

namespace {

constexpr std::string_view TableName = "strings.txt";

[[noreturn]] void RaiseMalformed(int lineNumber, std::string_view why)
{
    throw Exception(std::string(TableName) + ":" + std::to_string(lineNumber) + ": " + std::string(why));
}

}

// The table is read from the embedded resource at each call: it is small and only read when an error is raised.
std::string LoadResString(StringId id)
{
    const std::string_view table = FindEmbeddedResource(TableName);
    const int wanted = static_cast<int>(id);
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t stop = table.find('\n', start);
        if (stop == std::string_view::npos)
            stop = table.size();
        std::string_view line = table.substr(start, stop - start);
        // Without a final newline this goes one past the size, which still ends the loop.
        start = stop + 1;
        ++lineNumber;
        // Stripped before the empty test, so a blank CRLF line is skipped too.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        int lineId = 0;
        const auto [idEnd, error] = std::from_chars(line.data(), line.data() + line.size(), lineId);
        // The end test must precede the dereference, since the view is not terminated. For "65400
        // Text" idEnd is at the space, and the text starts one further.
        if (error != std::errc() || idEnd == line.data() + line.size() || *idEnd != ' ')
            RaiseMalformed(lineNumber, "expected \"<id> <text>\"");
        if (lineId == wanted)
            return std::string(idEnd + 1, line.data() + line.size());
    }
    throw Exception(std::string(TableName) + " has no string " + std::to_string(wanted));
}
