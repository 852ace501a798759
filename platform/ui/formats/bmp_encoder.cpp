/*
 * Writes the header fields and then the pixel rows, last row first, into one string reserved at
 * its final size. The order of the Put calls is the file layout, so moving or dropping one shifts
 * all that follows it.
 */
#include "platform/ui/formats/bmp_encoder.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/byte_reader.h"

namespace {

// 96 / 0.0254 is about 3779.5, rounded to a whole number.
constexpr std::uint32_t PixelsPerMetreAt96Dpi = 3780;

} // namespace

std::string EncodeBmp(const DecodedBitmap& bitmap)
{
    if (bitmap.Width <= 0 || bitmap.Height <= 0 || bitmap.Width > MaxBmpSide || bitmap.Height > MaxBmpSide)
        throw Exception("cannot encode a BMP of " + std::to_string(bitmap.Width) + " x " + std::to_string(bitmap.Height)
            + " pixels");
    // The row loop reads Rgb without bounds checks, so the size has to match exactly here.
    if (bitmap.Rgb.size() != static_cast<std::size_t>(bitmap.Width) * bitmap.Height * 3)
        throw Exception("cannot encode a BMP: " + std::to_string(bitmap.Rgb.size()) + " bytes of pixels for "
            + std::to_string(bitmap.Width) + " x " + std::to_string(bitmap.Height));
    // 32 bits are enough: at 16384 a side the stride is 49152 and the data 805306368 bytes.
    std::uint32_t stride = (static_cast<std::uint32_t>(bitmap.Width) * 3 + 3) / 4 * 4;
    std::uint32_t dataSize = stride * static_cast<std::uint32_t>(bitmap.Height);
    std::uint32_t pixelOffset = 14 + 40;

    std::string out;
    out.reserve(pixelOffset + dataSize);
    out += "BM";
    PutU32(out, pixelOffset + dataSize);
    PutU32(out, 0); // reserved
    PutU32(out, pixelOffset);
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(bitmap.Width));
    PutU32(out, static_cast<std::uint32_t>(bitmap.Height)); // positive: bottom-up rows
    PutU16(out, 1); // planes
    PutU16(out, 24); // bits per pixel
    PutU32(out, 0); // no compression
    PutU32(out, dataSize);
    PutU32(out, PixelsPerMetreAt96Dpi);
    PutU32(out, PixelsPerMetreAt96Dpi);
    PutU32(out, 0); // colours used: none, no palette
    PutU32(out, 0); // important colours
    for (int y = bitmap.Height - 1; y >= 0; --y) {
        const std::uint8_t* row = bitmap.Rgb.data() + static_cast<std::size_t>(y) * bitmap.Width * 3;
        for (int x = 0; x < bitmap.Width; ++x) {
            out += static_cast<char>(row[x * 3 + 2]);
            out += static_cast<char>(row[x * 3 + 1]);
            out += static_cast<char>(row[x * 3]);
        }
        // A width of 3 gets 12 - 9 = 3 zero bytes; a width divisible by four gets none.
        out.append(stride - static_cast<std::uint32_t>(bitmap.Width) * 3, '\0');
    }
    return out;
}
