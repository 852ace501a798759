/*
 * Checks DecodeBmp and EncodeBmp against 24-bit files assembled byte by byte, so a mistake shared
 * by both cannot cancel out. HandMadeBmp paints the pattern of Channel, and ExpectPattern
 * recomputes that pattern for the decoded pixels, so the two agree only if rows, columns and
 * channels all end up in their places. The damaged files start from the same good 3 x 2 picture,
 * most with a single field overwritten or the end cut off, and are matched to the full text of the
 * error.
 */
#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/bmp_decoder.h"
#include "platform/ui/formats/bmp_encoder.h"
#include "tests/unit/little_endian_patch.h"

#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// A distinct colour for every pixel, so that a row or channel put in the wrong place shows.
std::uint8_t Channel(int x, int y, int c)
{
    // The sum wraps modulo 256. Pixel (0, 0) gives 5, 76, 147 and pixel (1, 0) gives 42, 113, 184,
    // so swapped channels or a shifted column change the values.
    return static_cast<std::uint8_t>(x * 37 + y * 101 + c * 71 + 5);
}

// Writes a 24-bit BMP by hand, independently of EncodeBmp: rows in the stored order, B, G, R, zero padding.
std::string HandMadeBmp(int width, int height, bool topDown)
{
    // Rows are padded to a multiple of 4 bytes: width 3 needs 9 bytes and takes 12, width 5 needs
    // 15 and takes 16.
    int stride = (width * 3 + 3) / 4 * 4;
    // The zero fill supplies the row padding and every header field not set below, among them the
    // compression field at offset 30, where 0 means uncompressed.
    std::string bytes(54 + static_cast<std::size_t>(stride) * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    // Pixels start at 54, after the 14-byte file header and the 40-byte info header.
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    // A negative height marks rows stored from the top down; the cast keeps its two's complement
    // bits, so -2 is written as 0xFFFFFFFE.
    Put32(bytes, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 24);
    for (int y = 0; y < height; ++y) {
        int storedRow = topDown ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            // In a 3 x 2 bottom-up file, pixel (1, 0) lies in stored row 1, so its blue byte is at
            // 54 + 12 + 3 = 69.
            std::size_t at = 54 + static_cast<std::size_t>(storedRow) * stride + x * 3;
            bytes[at] = static_cast<char>(Channel(x, y, 2));
            bytes[at + 1] = static_cast<char>(Channel(x, y, 1));
            bytes[at + 2] = static_cast<char>(Channel(x, y, 0));
        }
    }
    return bytes;
}

// The sizes are asserted before the loops because the index into Rgb relies on them. A failed
// ASSERT leaves only this helper, so the calling test carries on after it.
void ExpectPattern(const DecodedBitmap& bitmap, int width, int height)
{
    ASSERT_EQ(bitmap.Width, width);
    ASSERT_EQ(bitmap.Height, height);
    ASSERT_EQ(bitmap.Rgb.size(), static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(bitmap.Rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c], Channel(x, y, c))
                    << "pixel " << x << "," << y << " channel " << c;
}

struct Size {
    int Width;
    int Height;
};

class GoodBmp : public testing::TestWithParam<Size> { };

// Widths 1 to 5 cover every amount of row padding; 11 and 21 are the ball and centre pictures.
INSTANTIATE_TEST_SUITE_P(OddWidths, GoodBmp,
    testing::Values(Size { 1, 1 }, Size { 2, 3 }, Size { 3, 2 }, Size { 4, 1 }, Size { 5, 7 }, Size { 11, 11 },
        Size { 21, 19 }, Size { 96, 115 }));

// The decoded rows must run from the top whichever way the file stores them, which is why this
// test and the next expect the same pattern.
TEST_P(GoodBmp, BottomUpRowsAreReadTopDown)
{
    auto [width, height] = GetParam();
    ExpectPattern(DecodeBmp(HandMadeBmp(width, height, false), "p.bmp"), width, height);
}

TEST_P(GoodBmp, TopDownRowsAreRead)
{
    auto [width, height] = GetParam();
    ExpectPattern(DecodeBmp(HandMadeBmp(width, height, true), "p.bmp"), width, height);
}

TEST_P(GoodBmp, EncoderWritesTheBottomUpFileByteForByte)
{
    auto [width, height] = GetParam();
    std::string file = HandMadeBmp(width, height, false);
    DecodedBitmap bitmap = DecodeBmp(file, "p.bmp");
    std::string encoded = EncodeBmp(bitmap);
    // The hand-made file leaves the image size and resolution fields zero; the encoder fills them in.
    ASSERT_EQ(encoded.size(), file.size());
    // Bytes 34 to 53 are left out of the comparison. The first 34 bytes still cover the file size,
    // pixel offset, dimensions, depth and compression.
    EXPECT_EQ(encoded.substr(0, 34), file.substr(0, 34));
    EXPECT_EQ(encoded.substr(54), file.substr(54));
    // Decoding the encoder's own output shows that the fields it fills in do not upset the
    // decoder.
    ExpectPattern(DecodeBmp(encoded, "e.bmp"), width, height);
}

TEST(BmpDecoder, LongerHeadersAndAPaletteBeforeThePixelsAreAccepted)
{
    std::string file = HandMadeBmp(3, 2, false);
    // The 92 inserted bytes are 84 that stretch the info header from 40 to 124 and 8 that stand
    // for a palette of two entries. They are nonzero so that a decoder taking them for pixels
    // gives wrong colours. The file size field still says 78 although the data is now 170 bytes
    // long, and the decoder has to accept that as well.
    std::string longer = file.substr(0, 54) + std::string(124 - 40 + 8, '\x55') + file.substr(54);
    Put32(longer, 14, 124);
    Put32(longer, 10, 54 + 124 - 40 + 8);
    ExpectPattern(DecodeBmp(longer, "v5.bmp"), 3, 2);
}

TEST(BmpEncoder, RefusesPixelsThatDoNotMatchTheSize)
{
    // A 2 x 2 picture needs 12 bytes, so 11 is one short.
    EXPECT_THROW(EncodeBmp(DecodedBitmap { 2, 2, std::vector<std::uint8_t>(11) }), Exception);
    // No pixels is the right amount for a width of 0, so only a check of the size itself can
    // refuse this one.
    EXPECT_THROW(EncodeBmp(DecodedBitmap { 0, 2, {} }), Exception);
}

struct BrokenBmp {
    // Also becomes the test's name, so it must stay unique once its punctuation and spaces are
    // replaced by underscores.
    const char* What;
    std::string Bytes;
    const char* Message;
};

// Overwrites one field of a good file, so the expected error can come only from that field. With
// 16384 written at offset 18 the rows need 49152 bytes each, 98304 for two, while the file still
// holds 24.
std::string Patched32(std::size_t offset, std::uint32_t value)
{
    std::string bytes = HandMadeBmp(3, 2, false);
    Put32(bytes, offset, value);
    return bytes;
}

std::string Patched16(std::size_t offset, std::uint16_t value)
{
    std::string bytes = HandMadeBmp(3, 2, false);
    Put16(bytes, offset, value);
    return bytes;
}

class BrokenBmpFile : public testing::TestWithParam<BrokenBmp> { };

TEST_P(BrokenBmpFile, RaisesAnErrorNamingTheFile)
{
    const BrokenBmp& broken = GetParam();
    try {
        DecodeBmp(broken.Bytes, "ball_red.bmp");
        FAIL() << "no error for " << broken.What;
    } catch (const Exception& error) {
        // The whole text is compared, so rewording a decoder message means changing the table too.
        EXPECT_EQ(error.Message(), broken.Message) << broken.What;
    }
}

// HandMadeBmp(3, 2) has rows of 12 bytes: 54 + 24 bytes in all.
const BrokenBmp BrokenBmps[] = {
    { "empty", "", "ball_red.bmp: not a BMP file (too short)" },
    { "wrong magic", "PK" + HandMadeBmp(3, 2, false).substr(2),
        "ball_red.bmp: not a BMP file (it does not begin with \"BM\")" },
    { "truncated header", HandMadeBmp(3, 2, false).substr(0, 40), "ball_red.bmp: truncated BMP header" },
    { "core header", Patched32(14, 12), "ball_red.bmp: unsupported BMP header of 12 bytes (expected 40)" },
    { "header larger than file", Patched32(14, 124).substr(0, 100), "ball_red.bmp: truncated BMP header" },
    { "two planes", Patched16(26, 2), "ball_red.bmp: bad BMP header (2 planes)" },
    { "8 bits", Patched16(28, 8), "ball_red.bmp: unsupported BMP with 8 bits per pixel (only 24 are supported)" },
    { "32 bits", Patched16(28, 32), "ball_red.bmp: unsupported BMP with 32 bits per pixel (only 24 are supported)" },
    { "run-length compression", Patched32(30, 1), "ball_red.bmp: unsupported compressed BMP (compression 1)" },
    { "bit fields", Patched32(30, 3), "ball_red.bmp: unsupported compressed BMP (compression 3)" },
    { "zero width", Patched32(18, 0), "ball_red.bmp: bad BMP size 0 x 2 (each side must be 1 to 16384)" },
    { "negative width", Patched32(18, 0xFFFFFFFD), "ball_red.bmp: bad BMP size -3 x 2 (each side must be 1 to 16384)" },
    { "zero height", Patched32(22, 0), "ball_red.bmp: bad BMP size 3 x 0 (each side must be 1 to 16384)" },
    { "absurd width", Patched32(18, 0x7FFFFFFF),
        "ball_red.bmp: bad BMP size 2147483647 x 2 (each side must be 1 to 16384)" },
    { "most negative height", Patched32(22, 0x80000000),
        "ball_red.bmp: bad BMP size 3 x -2147483648 (each side must be 1 to 16384)" },
    { "large size, few bytes", Patched32(18, 16384), "ball_red.bmp: truncated BMP pixels (24 bytes of 98304)" },
    { "offset inside header", Patched32(10, 20), "ball_red.bmp: bad BMP pixel offset 20 (inside the header)" },
    { "offset past end", Patched32(10, 1000), "ball_red.bmp: bad BMP pixel offset 1000 (past the end of the file)" },
    { "offset wraps around", Patched32(10, 0xFFFFFFF0),
        "ball_red.bmp: bad BMP pixel offset 4294967280 (past the end of the file)" },
    { "last row's padding missing", HandMadeBmp(3, 2, false).substr(0, 54 + 21),
        "ball_red.bmp: truncated BMP pixels (21 bytes of 24)" },
    { "no pixels at all", HandMadeBmp(3, 2, false).substr(0, 54),
        "ball_red.bmp: truncated BMP pixels (0 bytes of 24)" },
};

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenBmpFile, testing::ValuesIn(BrokenBmps), [](const testing::TestParamInfo<BrokenBmp>& info) {
        // GoogleTest accepts only letters, digits and underscores here: "last row's padding
        // missing" becomes last_row_s_padding_missing.
        std::string name;
        for (char c : std::string(info.param.What))
            name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
        return name;
    });

} // namespace
