/*
 * Checks the ICO encoder and decoder against each other and against bytes laid out by hand.
 * Generated images are encoded, decoded and compared pixel for pixel, which would miss a mistake
 * that both sides share; the hand-made icons pin down row order, channel order, padding and masks
 * without the encoder. The error tests start from one small valid icon, damage it, and compare the
 * decoder's whole message. Their patch offsets rely on the layout the encoder gives that icon, so
 * changing its size or depth means recomputing them.
 */
#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/ico_decoder.h"
#include "platform/ui/formats/ico_encoder.h"
#include "tests/unit/little_endian_patch.h"

#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An image whose colours come from a small set (so that it fits a palette) with a few transparent pixels.
IconImage Pattern(int width, int height, int bitCount, int colours)
{
    // Rgba holds four bytes a pixel, top row first, so the pushes below must keep the y-then-x
    // order.
    IconImage image { width, height, bitCount, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distinct values of colour below 256 give distinct second channels, because 9 is odd
            // and the cast wraps modulo 256. The first channel alone would repeat after 128
            // values.
            int colour = (x * 7 + y * 3) % colours;
            image.Rgba.push_back(static_cast<std::uint8_t>(colour * 50));
            image.Rgba.push_back(static_cast<std::uint8_t>(255 - colour * 9));
            image.Rgba.push_back(static_cast<std::uint8_t>(colour * 13 + x));
            image.Rgba.push_back((x + 2 * y) % 11 == 0 ? 0 : 255);
        }
    // Without this pass one colour index could yield several RGB values and overflow the palette.
    // Colour 5 becomes 250, 210, 125 wherever it appears.
    if (bitCount <= 8) // the third channel depends on x only within the colour's first appearance; keep it fixed
        for (std::size_t i = 0; i < image.Rgba.size(); i += 4)
            image.Rgba[i + 2] = static_cast<std::uint8_t>(image.Rgba[i] / 2);
    return image;
}

// For depths up to 8, Colours must not exceed what the palette holds: 16 at 4 bits, 256 at 8.
struct RoundTrip {
    int Width;
    int Height;
    int BitCount;
    int Colours;
};

class IconRoundTrip : public testing::TestWithParam<RoundTrip> { };

// Odd widths exercise the padding of colour rows and mask rows; 256 is stored as 0 in the directory.
INSTANTIATE_TEST_SUITE_P(Sizes, IconRoundTrip,
    testing::Values(RoundTrip { 1, 1, 4, 1 }, RoundTrip { 3, 5, 4, 16 }, RoundTrip { 16, 16, 4, 16 },
        RoundTrip { 17, 9, 8, 200 }, RoundTrip { 48, 48, 8, 256 }, RoundTrip { 5, 3, 32, 256 },
        RoundTrip { 33, 33, 32, 256 }, RoundTrip { 256, 256, 32, 256 }));

TEST_P(IconRoundTrip, EncodedImagesDecodeToTheSamePixels)
{
    auto [width, height, bitCount, colours] = GetParam();
    // The small second image gives the directory two entries, so its data is found only if the
    // offset allows for the size of the first image.
    std::vector<IconImage> images { Pattern(width, height, bitCount, colours), Pattern(2, 2, 8, 3) };
    std::vector<IconImage> decoded = DecodeIco(EncodeIco(images), "t.ico");
    // Stops the test on a mismatch, since the loop indexes decoded by the positions of images.
    ASSERT_EQ(decoded.size(), images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(decoded[i].Width, images[i].Width);
        EXPECT_EQ(decoded[i].Height, images[i].Height);
        EXPECT_EQ(decoded[i].BitCount, images[i].BitCount);
        // Transparent pixels are compared with their colour too, so the encoder has to keep the
        // RGB under a masked pixel.
        EXPECT_EQ(decoded[i].Rgba, images[i].Rgba) << "image " << i;
    }
}

TEST(IcoEncoder, RefusesWhatItCannotStore)
{
    EXPECT_THROW(EncodeIco({}), Exception);
    // The first row already contains all 17 colours, as 7 and 17 share no factor: one more than 4
    // bits can index.
    EXPECT_THROW(EncodeIco({ Pattern(17, 17, 4, 17) }), Exception); // 17 colours at 4 bits
    EXPECT_THROW(EncodeIco({ Pattern(4, 4, 24, 2) }), Exception); // depth not written
    // The buffer has the right length for 257 x 1, leaving the width, one past the limit, as the
    // reason to refuse.
    EXPECT_THROW(EncodeIco({ IconImage { 257, 1, 32, std::vector<std::uint8_t>(257 * 4) } }), Exception);
    // A 2 x 2 image needs 16 bytes; this one is a byte short.
    EXPECT_THROW(EncodeIco({ IconImage { 2, 2, 32, std::vector<std::uint8_t>(15) } }), Exception);
}

// A one-image icon laid out by hand: directory, BITMAPINFOHEADER, palette, colour rows, mask rows.
std::string HandMadeIcon(int width, int height, int bitCount, const std::string& palette, const std::string& colourRows,
    const std::string& maskRows)
{
    // Fields not set below stay zero: compression 0 means uncompressed, and colours used 0 means a
    // full palette for the depth, two entries at 1 bit.
    std::string bitmap(40, '\0');
    Put32(bitmap, 0, 40);
    Put32(bitmap, 4, static_cast<std::uint32_t>(width));
    // The header's height covers colour rows and mask rows together, so a 3 x 2 image stores 4.
    Put32(bitmap, 8, static_cast<std::uint32_t>(height * 2));
    Put16(bitmap, 12, 1);
    Put16(bitmap, 14, static_cast<std::uint16_t>(bitCount));
    bitmap += palette + colourRows + maskRows;
    // Six bytes of file header and one directory entry of 16, hence the image offset of 22 written
    // below.
    std::string file(22, '\0');
    Put16(file, 2, 1);
    Put16(file, 4, 1);
    file[6] = static_cast<char>(width);
    file[7] = static_cast<char>(height);
    Put16(file, 10, 1);
    Put16(file, 12, static_cast<std::uint16_t>(bitCount));
    Put32(file, 14, static_cast<std::uint32_t>(bitmap.size()));
    Put32(file, 18, 22);
    return file + bitmap;
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

TEST(IcoDecoder, ReadsHandMadeOneBitAndTwentyFourBitImagesWithTheirMasks)
{
    // 3 x 2, bottom row first. One bit: palette 0 = blue, 1 = white; rows padded to 4 bytes.
    std::string palette("\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    std::string oneBitRows("\xA0\0\0\0\x40\0\0\0", 8); // bottom: 1 0 1, top: 0 1 0
    std::string maskRows("\x20\0\0\0\x00\0\0\0", 8); // bottom right pixel transparent
    std::vector<IconImage> oneBit = DecodeIco(HandMadeIcon(3, 2, 1, palette, oneBitRows, maskRows), "one.ico");
    ASSERT_EQ(oneBit.size(), 1u);
    EXPECT_EQ(oneBit[0].BitCount, 1);
    // Expected pixels run top row first, the reverse of the file. The palette's FF 00 00 is B, G,
    // R and comes out as 0, 0, 255, and its zero fourth byte does not make the pixel transparent.
    EXPECT_EQ(oneBit[0].Rgba,
        Bytes({ 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 255, //
            255, 255, 255, 255, 0, 0, 255, 255, 255, 255, 255, 0 }));

    // 24 bits: B, G, R per pixel, rows of 9 bytes padded to 12.
    std::string rows = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0", 12)
        + std::string("\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\0\0\0", 12);
    std::vector<IconImage> deep = DecodeIco(HandMadeIcon(3, 2, 24, "", rows, maskRows), "deep.ico");
    // The top left pixel comes from the second stored row: 0A 0B 0C is read as B, G, R and gives
    // 12, 11, 10.
    EXPECT_EQ(deep[0].Rgba,
        Bytes({ 12, 11, 10, 255, 15, 14, 13, 255, 18, 17, 16, 255, //
            3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 0 }));
}

TEST(IcoDecoder, ThirtyTwoBitImageWithoutAlphaTakesItsMask)
{
    std::string rows(2 * 3 * 4, '\x40'); // every alpha 0x40 ...
    std::string noAlpha = rows;
    // Alpha is the fourth byte of each B, G, R, A group, so the loop starts at 3.
    for (std::size_t i = 3; i < noAlpha.size(); i += 4)
        noAlpha[i] = 0; // ... or every alpha 0
    std::string mask("\x20\0\0\0\x00\0\0\0", 8);
    std::vector<IconImage> withAlpha = DecodeIco(HandMadeIcon(3, 2, 32, "", rows, mask), "a.ico");
    std::vector<IconImage> masked = DecodeIco(HandMadeIcon(3, 2, 32, "", noAlpha, mask), "m.ico");
    for (int pixel = 0; pixel < 6; ++pixel) {
        // Pixel 5 is masked as well, yet keeps 0x40: once the image carries alpha, the mask is
        // ignored.
        EXPECT_EQ(withAlpha[0].Rgba[pixel * 4 + 3], 0x40);
        EXPECT_EQ(masked[0].Rgba[pixel * 4 + 3], pixel == 5 ? 0 : 255);
    }
}

// What labels the failure and becomes the test's name, so it must stay unique after punctuation
// turns into underscores. Message is compared in full, file name included.
struct BrokenIcon {
    const char* What;
    std::string Bytes;
    const char* Message;
};

// One 4-bit 3 x 2 image: directory 22 bytes, header at 22, palette at 62 (64 bytes), rows at 126, mask at 134.
std::string Good()
{
    return EncodeIco({ Pattern(3, 2, 4, 5) });
}

std::string Patched32(std::size_t offset, std::uint32_t value)
{
    std::string bytes = Good();
    Put32(bytes, offset, value);
    return bytes;
}

std::string Patched16(std::size_t offset, std::uint16_t value)
{
    std::string bytes = Good();
    Put16(bytes, offset, value);
    return bytes;
}

std::string WithPngImage()
{
    // The signature is exactly 8 bytes, so the file keeps its length. It overwrites the header's
    // size and width, which is why the decoder must look for it before judging the header size.
    std::string bytes = Good();
    bytes.replace(22, 8, "\x89PNG\r\n\x1A\n");
    return bytes;
}

std::string TwoColourPaletteWithIndexFive()
{
    std::string bytes = Good();
    Put32(bytes, 22 + 32, 2); // colours used: 2, so the rows now start 56 bytes earlier
    // Rows start at 70 instead of 126, as 14 palette entries of 4 bytes are gone. The directory
    // still says 120 bytes, more than the shorter layout needs, so the length check passes and the
    // bad index is what gets reported.
    bytes.replace(22 + 40 + 8, 8, 8, '\x55'); // both rows: index 5 everywhere
    return bytes;
}

class BrokenIconFile : public testing::TestWithParam<BrokenIcon> { };

TEST_P(BrokenIconFile, RaisesAnErrorNamingTheFile)
{
    const BrokenIcon& broken = GetParam();
    try {
        DecodeIco(broken.Bytes, "mainicon.ico");
        FAIL() << "no error for " << broken.What;
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), broken.Message) << broken.What;
    }
}

// Most rows break one field, but where several checks could fail, the expected message fixes their
// order: 300 images would also overrun the directory, yet the limit is reported. The wrapping
// offset guards against 32-bit addition, where 0xFFFFFFFF + 120 gives 119, inside the 142-byte
// file. The table is built before main runs, so an exception from the encoder here ends the
// program instead of failing a test.
const BrokenIcon BrokenIcons[] = {
    { "empty", "", "mainicon.ico: not an icon file (too short)" },
    { "a cursor", Patched16(2, 2), "mainicon.ico: not an icon file (bad header)" },
    { "a BMP", "BM" + Good().substr(2), "mainicon.ico: not an icon file (bad header)" },
    { "no images", Patched16(4, 0), "mainicon.ico: icon file without images" },
    { "too many images", Patched16(4, 300), "mainicon.ico: icon file with 300 images (at most 256)" },
    { "truncated directory", Patched16(4, 40), "mainicon.ico: truncated icon directory" },
    { "offset past end", Patched32(18, 5000), "mainicon.ico: image 1: data past the end of the file" },
    { "offset wraps around", Patched32(18, 0xFFFFFFFF), "mainicon.ico: image 1: data past the end of the file" },
    { "size past end", Patched32(14, 1000), "mainicon.ico: image 1: data past the end of the file" },
    { "cut short", Good().substr(0, 130), "mainicon.ico: image 1: data past the end of the file" },
    { "PNG image", WithPngImage(), "mainicon.ico: image 1: PNG-compressed images are not supported" },
    { "tiny size", Patched32(14, 20), "mainicon.ico: image 1: truncated bitmap header" },
    { "core header", Patched32(22, 12), "mainicon.ico: image 1: unsupported bitmap header of 12 bytes" },
    { "width mismatch", Patched32(26, 4),
        "mainicon.ico: image 1: bitmap of 4 x 4 does not match the directory's 3 x 2 (the height counts image and "
        "mask)" },
    { "height without mask", Patched32(30, 2),
        "mainicon.ico: image 1: bitmap of 3 x 2 does not match the directory's 3 x 2 (the height counts image and "
        "mask)" },
    { "no planes", Patched16(34, 0), "mainicon.ico: image 1: bad bitmap header (0 planes)" },
    { "16 bits", Patched16(36, 16), "mainicon.ico: image 1: unsupported depth of 16 bits per pixel" },
    { "depths disagree", Patched16(12, 8), "mainicon.ico: image 1: the directory says 8 bits per pixel, the bitmap 4" },
    { "compressed", Patched32(38, 2), "mainicon.ico: image 1: unsupported compression 2" },
    { "palette too large", Patched32(54, 17), "mainicon.ico: image 1: palette of 17 colours for 4 bits per pixel" },
    { "truncated pixels", Patched32(14, 100), "mainicon.ico: image 1: truncated (100 bytes of 120)" },
    { "index past palette", TwoColourPaletteWithIndexFive(),
        "mainicon.ico: image 1: palette index 5 past the palette of 2 colours" },
};

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenIconFile, testing::ValuesIn(BrokenIcons), [](const testing::TestParamInfo<BrokenIcon>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "PNG image"
        // becomes PNG_image.
        std::string name;
        for (char c : std::string(info.param.What))
            name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
        return name;
    });

} // namespace
