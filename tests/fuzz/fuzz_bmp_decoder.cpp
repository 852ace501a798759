// Any input either decodes into a picture whose pixels match its size or raises Exception; nothing may crash.
#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/bmp_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        DecodedBitmap bitmap = DecodeBmp(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.bmp");
        if (bitmap.Rgb.size() != static_cast<std::size_t>(bitmap.Width) * bitmap.Height * 3)
            std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
