// The about window's portrait and the program icon, as the program embeds them, against the rules they are drawn
// to. (The board's pictures are compared with what their generator draws: ui_generated_pictures_test.cpp.)
#include "platform/rtl/resources.h"
#include "platform/ui/formats/bmp_decoder.h"
#include "platform/ui/formats/ico_decoder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::uint32_t PixelAt(const DecodedBitmap& bitmap, int x, int y)
{
    const std::uint8_t* p = bitmap.Rgb.data() + (static_cast<std::size_t>(y) * bitmap.Width + x) * 3;
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

TEST(AboutPicture, PortraitIsATrueColourPictureOfNinetySixByOneHundredFifteen)
{
    DecodedBitmap portrait = DecodeBmp(FindEmbeddedResource("portrait.bmp"), "portrait.bmp");
    EXPECT_EQ(portrait.Width, 96);
    EXPECT_EQ(portrait.Height, 115);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < portrait.Height; ++y)
        for (int x = 0; x < portrait.Width; ++x)
            colours.insert(PixelAt(portrait, x, y));
    EXPECT_GT(colours.size(), 16u) << "a picture, not a flat field";
}

std::uint32_t IconPixel(const IconImage& image, int x, int y)
{
    const std::uint8_t* p = image.Rgba.data() + (static_cast<std::size_t>(y) * image.Width + x) * 4;
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

TEST(ProgramIcon, HoldsTwelveOpaqueImagesAtFourSizesAndThreeDepths)
{
    std::vector<IconImage> images = DecodeIco(FindEmbeddedResource("mainicon.ico"), "mainicon.ico");
    std::set<std::pair<int, int>> sizesAndDepths;
    for (const IconImage& image : images) {
        SCOPED_TRACE(std::to_string(image.Width) + " px at " + std::to_string(image.BitCount) + " bits");
        EXPECT_EQ(image.Width, image.Height);
        sizesAndDepths.insert({ image.Width, image.BitCount });
        for (std::size_t i = 3; i < image.Rgba.size(); i += 4)
            ASSERT_EQ(image.Rgba[i], 255) << "transparent pixel " << i / 4;

        std::map<std::uint32_t, int> counts;
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x)
                ++counts[IconPixel(image, x, y)];
        EXPECT_GT(counts[0x0000FF], image.Width * image.Width / 10) << "the blue digit fills much of the square";
        // The lettering (navy) runs along the two side edges only, clear of the digit in the middle.
        int leftInk = 0;
        int rightInk = 0;
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x) {
                if (IconPixel(image, x, y) != 0x000080)
                    continue;
                ASSERT_TRUE(x < image.Width / 3 || x >= image.Width * 2 / 3) << "lettering at " << x << "," << y;
                ++(x < image.Width / 2 ? leftInk : rightInk);
            }
        EXPECT_GT(leftInk, 10);
        EXPECT_GT(rightInk, leftInk) << "GAME has more letters than KTR";
        int last = image.Width - 1;
        if (image.BitCount == 4) {
            // A dithered ground: white and silver alternate, as the corner pixels show.
            EXPECT_EQ(IconPixel(image, 0, 0), 0xFFFFFFu);
            EXPECT_EQ(IconPixel(image, 1, 0), 0xC0C0C0u);
            EXPECT_EQ(IconPixel(image, 0, last), last % 2 == 0 ? 0xFFFFFFu : 0xC0C0C0u);
            EXPECT_LE(counts.size(), 16u);
        } else {
            // A light-blue frame round a pale grey ground.
            for (auto [x, y] : { std::pair { 0, 0 }, { last, 0 }, { 0, last }, { last, last }, { last / 2, last } })
                EXPECT_EQ(IconPixel(image, x, y), 0xA6CAF0u) << x << "," << y;
            EXPECT_EQ(IconPixel(image, 1, 1), 0xE0E0E0u);
        }
    }
    std::set<std::pair<int, int>> expected;
    for (int size : { 48, 32, 24, 16 })
        for (int depth : { 4, 8, 32 })
            expected.insert({ size, depth });
    EXPECT_EQ(images.size(), 12u);
    EXPECT_EQ(sizesAndDepths, expected);
}

} // namespace
