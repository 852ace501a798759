/*
 * Turns the bytes of a BMP into top-down R, G, B rows and does all its checking before it
 * allocates or copies. A header field is read only after Has has shown that its bytes exist, and
 * the first check that fails throws through Fail, so the caller gets a whole picture or an
 * exception. The copying loop at the end tests nothing itself and relies on the checks above it.
 */
#include "platform/ui/formats/bmp_decoder.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/byte_reader.h"

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;

[[noreturn]] void Fail(const std::string& name, const std::string& reason)
{
    throw Exception(name + ": " + reason);
}

bool KnownHeaderSize(std::uint32_t size)
{
    // BITMAPINFOHEADER and the longer headers that begin with it (the V2, V3, V4 and V5 forms).
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

} // namespace

DecodedBitmap DecodeBmp(std::string_view bytes, const std::string& name)
{
    ByteReader file(bytes);
    if (!file.Has(0, 2))
        Fail(name, "not a BMP file (too short)");
    if (file.U8(0) != 'B' || file.U8(1) != 'M')
        Fail(name, "not a BMP file (it does not begin with \"BM\")");
    if (!file.Has(0, FileHeaderSize + InfoHeaderSize))
        Fail(name, "truncated BMP header");
    std::uint32_t pixelOffset = file.U32(10);
    std::uint32_t headerSize = file.U32(FileHeaderSize);
    if (!KnownHeaderSize(headerSize))
        Fail(name, "unsupported BMP header of " + std::to_string(headerSize) + " bytes (expected 40)");
    // The earlier length check covered a 40-byte header only; a longer one, say 124 bytes, must be
    // present in full too.
    if (!file.Has(FileHeaderSize, headerSize))
        Fail(name, "truncated BMP header");

    std::int32_t width = file.I32(FileHeaderSize + 4);
    std::int32_t storedHeight = file.I32(FileHeaderSize + 8);
    std::uint16_t planes = file.U16(FileHeaderSize + 12);
    std::uint16_t bitCount = file.U16(FileHeaderSize + 14);
    std::uint32_t compression = file.U32(FileHeaderSize + 16);
    if (planes != 1)
        Fail(name, "bad BMP header (" + std::to_string(planes) + " planes)");
    if (bitCount != 24)
        Fail(name, "unsupported BMP with " + std::to_string(bitCount) + " bits per pixel (only 24 are supported)");
    if (compression != 0)
        Fail(name, "unsupported compressed BMP (compression " + std::to_string(compression) + ")");
    bool topDown = storedHeight < 0;
    // Widened before it is negated, because -2147483648 has no positive counterpart in 32 bits.
    // The size check below then refuses it.
    std::int64_t height = topDown ? -static_cast<std::int64_t>(storedHeight) : storedHeight;
    if (width <= 0 || height <= 0 || width > MaxBmpSide || height > MaxBmpSide)
        Fail(name,
            "bad BMP size " + std::to_string(width) + " x " + std::to_string(storedHeight) + " (each side must be 1 to "
                + std::to_string(MaxBmpSide) + ")");

    // Rounds a row up to a multiple of four bytes: a width of 3 gives 9 bytes of pixels and a
    // stride of 12.
    std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    std::uint64_t dataSize = stride * static_cast<std::uint64_t>(height);
    if (pixelOffset < FileHeaderSize + headerSize)
        Fail(name, "bad BMP pixel offset " + std::to_string(pixelOffset) + " (inside the header)");
    // Must come before the check of the pixel data, whose message subtracts pixelOffset from the
    // file size and would wrap around.
    if (pixelOffset > file.Size())
        Fail(name, "bad BMP pixel offset " + std::to_string(pixelOffset) + " (past the end of the file)");
    if (!file.Has(pixelOffset, dataSize))
        Fail(name,
            "truncated BMP pixels (" + std::to_string(file.Size() - pixelOffset) + " bytes of "
                + std::to_string(dataSize) + ")");

    DecodedBitmap bitmap;
    bitmap.Width = width;
    bitmap.Height = static_cast<int>(height);
    bitmap.Rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < bitmap.Height; ++y) {
        // In a bottom-up file of height 3, output row 0 comes from stored row 2.
        int storedRow = topDown ? y : bitmap.Height - 1 - y;
        std::size_t source = pixelOffset + static_cast<std::size_t>(storedRow) * stride;
        std::uint8_t* target = bitmap.Rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, source += 3, target += 3) {
            // The file keeps each pixel as blue, green, red, so the outer two bytes change places.
            target[0] = file.U8(source + 2);
            target[1] = file.U8(source + 1);
            target[2] = file.U8(source);
        }
    }
    return bitmap;
}
