/*
 * Reads an icon file into RGBA images. ReadAll checks the file header and that the directory is
 * complete, then ReadImage handles one entry at a time: it validates the bitmap header, works out
 * where palette, colour rows and mask rows lie, and compares their total with the stated size
 * before touching a pixel. That order matters, because the pixel loops do no range checks of their
 * own beyond the palette index. One bad image fails the whole file.
 */
#include "platform/ui/formats/ico_decoder.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/byte_reader.h"

namespace {

// The directory entries follow the file header directly, so the entry of image i starts at 6 + 16
// * i; the third one is at byte 38.
constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::uint32_t InfoHeaderSize = 40;

class IcoReader {
public:
    IcoReader(std::string_view bytes, const std::string& name)
        : file_(bytes)
        , name_(name)
    {
    }

    std::vector<IconImage> ReadAll()
    {
        if (!file_.Has(0, DirectorySize))
            Fail("not an icon file (too short)");
        if (file_.U16(0) != 0 || file_.U16(2) != 1)
            Fail("not an icon file (bad header)");
        int count = file_.U16(4);
        if (count == 0)
            Fail("icon file without images");
        if (count > MaxIconImages)
            Fail("icon file with " + std::to_string(count) + " images (at most " + std::to_string(MaxIconImages) + ")");
        // Multiplied in 64 bits. Once this passes, ReadImage may read its directory entry without
        // a check.
        if (!file_.Has(DirectorySize, static_cast<std::uint64_t>(count) * EntrySize))
            Fail("truncated icon directory");
        std::vector<IconImage> images;
        images.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index)
            images.push_back(ReadImage(index));
        return images;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const { throw Exception(name_ + ": " + reason); }

    // Images are counted from 1 in messages, while index counts from 0.
    [[noreturn]] void FailImage(int index, const std::string& reason) const
    {
        Fail("image " + std::to_string(index + 1) + ": " + reason);
    }

    IconImage ReadImage(int index)
    {
        std::size_t entry = DirectorySize + static_cast<std::size_t>(index) * EntrySize;
        // One byte cannot hold 256, so the format stores that size as 0.
        int width = file_.U8(entry) == 0 ? 256 : file_.U8(entry);
        int height = file_.U8(entry + 1) == 0 ? 256 : file_.U8(entry + 1);
        int entryBitCount = file_.U16(entry + 6);
        std::uint32_t size = file_.U32(entry + 8);
        std::uint32_t offset = file_.U32(entry + 12);
        // Everything below reads relative to offset, so the range has to lie within the file
        // first. The size tests that follow then keep the header reads inside this image's own
        // data.
        if (!file_.Has(offset, size))
            FailImage(index, "data past the end of the file");
        // The number is the first four bytes of the PNG signature, 89 50 4E 47, read as
        // little-endian. Tested before the header size, which would also refuse such an image but
        // with a less helpful message.
        if (size >= 4 && file_.U32(offset) == 0x474E5089)
            FailImage(index, "PNG-compressed images are not supported");
        if (size < InfoHeaderSize)
            FailImage(index, "truncated bitmap header");
        if (file_.U32(offset) != InfoHeaderSize)
            FailImage(index, "unsupported bitmap header of " + std::to_string(file_.U32(offset)) + " bytes");
        std::int32_t headerWidth = file_.I32(offset + 4);
        std::int32_t headerHeight = file_.I32(offset + 8);
        int planes = file_.U16(offset + 12);
        int bitCount = file_.U16(offset + 14);
        std::uint32_t compression = file_.U32(offset + 16);
        std::uint32_t coloursUsed = file_.U32(offset + 32);
        // The bitmap height covers the colour rows and the mask rows together: a 32 x 32 icon has
        // a header height of 64. A negative height, which marks a top-down bitmap, never matches
        // and is refused here.
        if (headerWidth != width || headerHeight != 2 * height)
            FailImage(index,
                "bitmap of " + std::to_string(headerWidth) + " x " + std::to_string(headerHeight)
                    + " does not match the directory's " + std::to_string(width) + " x " + std::to_string(height)
                    + " (the height counts image and mask)");
        if (planes != 1)
            FailImage(index, "bad bitmap header (" + std::to_string(planes) + " planes)");
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
            FailImage(index, "unsupported depth of " + std::to_string(bitCount) + " bits per pixel");
        // A zero in the directory counts as "not stated", and the bitmap's own depth is used.
        if (entryBitCount != 0 && entryBitCount != bitCount)
            FailImage(index,
                "the directory says " + std::to_string(entryBitCount) + " bits per pixel, the bitmap "
                    + std::to_string(bitCount));
        if (compression != 0)
            FailImage(index, "unsupported compression " + std::to_string(compression));

        std::uint64_t paletteSize = 0;
        if (bitCount <= 8) {
            std::uint64_t full = 1u << bitCount;
            if (coloursUsed > full)
                FailImage(index,
                    "palette of " + std::to_string(coloursUsed) + " colours for " + std::to_string(bitCount)
                        + " bits per pixel");
            // A count of zero stands for the full palette, 16 colours at 4 bits. A smaller count
            // also moves the colour rows forward, as they begin right after the last palette
            // entry.
            paletteSize = coloursUsed == 0 ? full : coloursUsed;
        }
        // Rows are padded to whole groups of 4 bytes. At width 17 and 4 bits, 68 bits take 12
        // bytes, and the mask row of 17 bits takes 4.
        std::uint64_t colourStride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
        std::uint64_t maskStride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
        std::uint64_t paletteOffset = offset + InfoHeaderSize;
        std::uint64_t colourOffset = paletteOffset + paletteSize * 4;
        std::uint64_t maskOffset = colourOffset + colourStride * height;
        // Counted from the start of the bitmap header. A 16 x 16 image at 4 bits needs 40 + 64 +
        // 128 + 64 = 296 bytes; data beyond that is accepted and ignored.
        std::uint64_t needed = maskOffset + maskStride * height - offset;
        if (needed > size)
            FailImage(index, "truncated (" + std::to_string(size) + " bytes of " + std::to_string(needed) + ")");

        IconImage image;
        image.Width = width;
        image.Height = height;
        image.BitCount = bitCount;
        image.Rgba.resize(static_cast<std::size_t>(width) * height * 4);
        bool anyAlpha = false;
        for (int y = 0; y < height; ++y) {
            // Rows are stored from the bottom up, so y = 0 reads the last stored row.
            std::size_t row = static_cast<std::size_t>(colourOffset + colourStride * (height - 1 - y));
            std::uint8_t* target = image.Rgba.data() + static_cast<std::size_t>(y) * width * 4;
            for (int x = 0; x < width; ++x, target += 4) {
                std::size_t at;
                if (bitCount <= 8) {
                    // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit
                    // 8 and takes the upper half of byte 1 with a shift of 4; x = 3 takes the
                    // lower half with a shift of 0.
                    int bitPosition = x * bitCount;
                    int shift = 8 - bitCount - bitPosition % 8;
                    unsigned paletteIndex = (file_.U8(row + bitPosition / 8) >> shift) & ((1u << bitCount) - 1);
                    // Possible when the palette is shorter than the depth allows: with 10 colours
                    // at 4 bits, index 12 would read into the colour rows.
                    if (paletteIndex >= paletteSize)
                        FailImage(index,
                            "palette index " + std::to_string(paletteIndex) + " past the palette of "
                                + std::to_string(paletteSize) + " colours");
                    at = static_cast<std::size_t>(paletteOffset + paletteIndex * 4);
                } else {
                    at = row + static_cast<std::size_t>(x) * (bitCount / 8);
                }
                // Palette entries and direct pixels both store blue, green, red, so one piece of
                // code serves both. The fourth byte is read only at 32 bits.
                target[0] = file_.U8(at + 2);
                target[1] = file_.U8(at + 1);
                target[2] = file_.U8(at);
                target[3] = bitCount == 32 ? file_.U8(at + 3) : 255;
                anyAlpha = anyAlpha || (bitCount == 32 && target[3] != 0);
            }
        }
        // A 32-bit image with every alpha zero is an old-style one whose transparency is in the mask.
        bool useMask = bitCount != 32 || !anyAlpha;
        if (useMask) {
            for (int y = 0; y < height; ++y) {
                std::size_t row = static_cast<std::size_t>(maskOffset + maskStride * (height - 1 - y));
                std::uint8_t* target = image.Rgba.data() + static_cast<std::size_t>(y) * width * 4;
                // Replaces alpha alone and leaves the colours. A set bit means transparent,
                // highest bit first: x = 10 is bit 5 of byte 1.
                for (int x = 0; x < width; ++x)
                    target[x * 4 + 3] = ((file_.U8(row + x / 8) >> (7 - x % 8)) & 1) ? 0 : 255;
            }
        }
        return image;
    }

    ByteReader file_;
    // A reference, so the name must outlive the reader; DecodeIco uses the reader only within its
    // own call.
    const std::string& name_;
};

} // namespace

std::vector<IconImage> DecodeIco(std::string_view bytes, const std::string& name)
{
    IcoReader reader(bytes, name);
    return reader.ReadAll();
}
