// Any input either parses or raises EDescriptionError; nothing else may escape and nothing may crash.
#include "platform/ui/formats/description_parser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        ParseDescription(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dfm");
    } catch (const EDescriptionError&) {
    }
    return 0;
}
