// Any input either decodes into images whose pixels match their sizes or raises Exception; nothing may crash.
#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/ico_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        for (const IconImage& image :
            DecodeIco(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ico"))
            if (image.Rgba.size() != static_cast<std::size_t>(image.Width) * image.Height * 4)
                std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
