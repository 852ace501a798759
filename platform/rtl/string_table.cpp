#include "platform/rtl/string_table.h"

#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"

#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view TableName = "strings.txt";

[[noreturn]] void RaiseMalformed(int lineNumber, std::string_view why)
{
    throw Exception(std::string(TableName) + ":" + std::to_string(lineNumber) + ": " + std::string(why));
}

// The table's entries in the order of its lines, read once from the embedded resource (which never changes): the
// board names its fields and markers with a few dozen lookups while its window is built. The reading stops at the
// first malformed line, which a lookup raises for when its id is not among the entries before it, as reading the
// lines one by one up to the wanted one would.
struct StringTableIndex {
    std::vector<std::pair<int, std::string_view>> Entries;
    int MalformedLine = 0; // 0 when every line is well formed
};

StringTableIndex ReadIndex()
{
    const std::string_view table = FindEmbeddedResource(TableName);
    StringTableIndex index;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t stop = table.find('\n', start);
        if (stop == std::string_view::npos)
            stop = table.size();
        std::string_view line = table.substr(start, stop - start);
        start = stop + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        int lineId = 0;
        const auto [idEnd, error] = std::from_chars(line.data(), line.data() + line.size(), lineId);
        if (error != std::errc() || idEnd == line.data() + line.size() || *idEnd != ' ') {
            index.MalformedLine = lineNumber;
            break;
        }
        index.Entries.emplace_back(lineId, std::string_view(idEnd + 1, line.data() + line.size() - (idEnd + 1)));
    }
    return index;
}

} // namespace

std::string LoadResString(StringId id)
{
    static const StringTableIndex index = ReadIndex();
    const int wanted = static_cast<int>(id);
    for (const auto& [lineId, text] : index.Entries)
        if (lineId == wanted)
            return std::string(text);
    if (index.MalformedLine != 0)
        RaiseMalformed(index.MalformedLine, "expected \"<id> <text>\"");
    throw Exception(std::string(TableName) + " has no string " + std::to_string(wanted));
}
