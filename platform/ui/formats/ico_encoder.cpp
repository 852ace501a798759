/*
 * Writes RGBA images as an icon file: file header, directory, then the bitmaps back to back.
 * EncodeIco first checks and encodes each image, because the directory, which comes earlier in the
 * file, needs their sizes and offsets. EncodeImage relies on CheckImage having passed, since it
 * indexes the pixels without further checks. Any failure raises an exception before any bytes are
 * returned.
 */
#include "platform/ui/formats/ico_encoder.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/byte_reader.h"

#include <algorithm>
#include <cstdint>

namespace {

// Packs a pixel as 0xRRGGBB, so 255, 128, 0 gives 0xFF8000. Alpha is dropped, so pixels that
// differ only in alpha share a palette entry; transparency goes to the mask instead.
std::uint32_t PixelColour(const IconImage& image, std::size_t pixel)
{
    const std::uint8_t* rgba = image.Rgba.data() + pixel * 4;
    return static_cast<std::uint32_t>(rgba[0]) << 16 | static_cast<std::uint32_t>(rgba[1]) << 8 | rgba[2];
}

// Narrower than what DecodeIco returns: images decoded from 1 or 24 bits are refused unless their
// BitCount is changed first.
void CheckImage(const IconImage& image, std::size_t number)
{
    std::string which = "cannot encode icon image " + std::to_string(number) + ": ";
    if (image.Width < 1 || image.Width > 256 || image.Height < 1 || image.Height > 256)
        throw Exception(which + "size " + std::to_string(image.Width) + " x " + std::to_string(image.Height));
    if (image.BitCount != 4 && image.BitCount != 8 && image.BitCount != 32)
        throw Exception(which + std::to_string(image.BitCount) + " bits per pixel (4, 8 or 32 are written)");
    if (image.Rgba.size() != static_cast<std::size_t>(image.Width) * image.Height * 4)
        throw Exception(which + "pixels do not match the size");
}

// The bitmap of one image: header, palette, colour rows and mask rows, both bottom-up.
std::string EncodeImage(const IconImage& image, std::size_t number)
{
    int width = image.Width;
    int height = image.Height;
    int bits = image.BitCount;
    std::size_t pixels = static_cast<std::size_t>(width) * height;

    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
    if (bits <= 8) {
        indices.resize(pixels);
        for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
            std::uint32_t colour = PixelColour(image, pixel);
            auto found = std::find(palette.begin(), palette.end(), colour);
            if (found == palette.end()) {
                // Tested before adding, so at 4 bits the sixteenth colour is accepted and the
                // seventeenth fails. It also keeps each index within a byte.
                if (palette.size() == (1u << bits))
                    throw Exception("cannot encode icon image " + std::to_string(number) + ": more than "
                        + std::to_string(1u << bits) + " colours");
                palette.push_back(colour);
                // Adding may move the vector's storage, so the iterator is taken afresh.
                found = palette.end() - 1;
            }
            indices[pixel] = static_cast<std::uint8_t>(found - palette.begin());
        }
        // Filled up with black to the full size, because the header's zero colour count promises a
        // whole palette and readers place the colour rows after it.
        palette.resize(1u << bits, 0);
    }
    std::size_t colourStride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    std::size_t maskStride = (static_cast<std::size_t>(width) + 31) / 32 * 4;

    std::string out;
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height * 2)); // the colour rows and the mask rows
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(bits));
    PutU32(out, 0); // no compression
    // The size of the pixel rows alone, without header and palette.
    PutU32(out, static_cast<std::uint32_t>((colourStride + maskStride) * height));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0); // colours used: the whole palette
    PutU32(out, 0);
    for (std::uint32_t colour : palette) {
        out += static_cast<char>(colour & 0xFF);
        out += static_cast<char>((colour >> 8) & 0xFF);
        out += static_cast<char>((colour >> 16) & 0xFF);
        out += '\0';
    }
    // Stored from the bottom up. Each row starts as zeros, which supplies the padding and lets the
    // palette indices be combined with OR.
    for (int y = height - 1; y >= 0; --y) {
        std::string row(colourStride, '\0');
        for (int x = 0; x < width; ++x) {
            std::size_t pixel = static_cast<std::size_t>(y) * width + x;
            if (bits <= 8) {
                int bitPosition = x * bits;
                // The left pixel goes to the higher bits: at 4 bits, indices 3 and 10 make the
                // byte 0x3A.
                row[bitPosition / 8] = static_cast<char>(
                    static_cast<std::uint8_t>(row[bitPosition / 8]) | indices[pixel] << (8 - bits - bitPosition % 8));
            } else {
                const std::uint8_t* rgba = image.Rgba.data() + pixel * 4;
                row[x * 4] = static_cast<char>(rgba[2]);
                row[x * 4 + 1] = static_cast<char>(rgba[1]);
                row[x * 4 + 2] = static_cast<char>(rgba[0]);
                row[x * 4 + 3] = static_cast<char>(rgba[3]);
            }
        }
        out += row;
    }
    // Written at 32 bits as well. When every alpha there is zero, DecodeIco falls back to this
    // mask, and as all its bits are then set the image still comes back transparent.
    for (int y = height - 1; y >= 0; --y) {
        std::string row(maskStride, '\0');
        for (int x = 0; x < width; ++x)
            if (image.Rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] < 128)
                row[x / 8] = static_cast<char>(static_cast<std::uint8_t>(row[x / 8]) | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

} // namespace

std::string EncodeIco(const std::vector<IconImage>& images)
{
    if (images.empty() || images.size() > static_cast<std::size_t>(MaxIconImages))
        throw Exception("cannot encode an icon of " + std::to_string(images.size()) + " images");
    std::vector<std::string> bitmaps;
    for (std::size_t i = 0; i < images.size(); ++i) {
        CheckImage(images[i], i + 1);
        bitmaps.push_back(EncodeImage(images[i], i + 1));
    }
    std::string out;
    PutU16(out, 0); // reserved
    PutU16(out, 1); // an icon, not a cursor
    PutU16(out, static_cast<std::uint16_t>(images.size()));
    // The first bitmap starts right after the directory, at byte 38 for two images.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        out += static_cast<char>(image.Width == 256 ? 0 : image.Width);
        out += static_cast<char>(image.Height == 256 ? 0 : image.Height);
        out += static_cast<char>(image.BitCount < 8 ? 1 << image.BitCount : 0); // colours in the palette, 0 for 256
        out += '\0';
        PutU16(out, 1);
        PutU16(out, static_cast<std::uint16_t>(image.BitCount));
        PutU32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        PutU32(out, offset);
        // Holds only while the loop below appends the bitmaps in this same order with nothing
        // between them.
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const std::string& bitmap : bitmaps)
        out += bitmap;
    return out;
}
