// The board's pictures as the program embeds them, decoded, against the pictures their generator draws
// (tools/generators/board_pictures.cpp), pixel for pixel. The generated_make_board_pictures test compares the
// generator's files with resources/ byte for byte; this one goes through the embedding and the BMP decoder the
// program uses, so a picture that decodes upside down, with its colours swapped or cut short fails here.
#include "platform/rtl/resources.h"
#include "platform/ui/formats/bmp_decoder.h"
#include "tools/generators/board_pictures.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string ColourAt(const DecodedBitmap& bitmap, int x, int y)
{
    const std::uint8_t* p = bitmap.Rgb.data() + (static_cast<std::size_t>(y) * bitmap.Width + x) * 3;
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", p[0], p[1], p[2]);
    return text;
}

TEST(BoardPictures, EmbeddedPicturesAreThoseTheGeneratorDraws)
{
    const auto pictures = BoardPictures();
    ASSERT_EQ(pictures.size(), 4u);
    for (const auto& [name, drawn] : pictures) {
        SCOPED_TRACE(name);
        DecodedBitmap embedded = DecodeBmp(FindEmbeddedResource(name), name);
        ASSERT_EQ(embedded.Width, drawn.Width);
        ASSERT_EQ(embedded.Height, drawn.Height);
        ASSERT_EQ(embedded.Rgb.size(), drawn.Rgb.size());
        int wrong = 0;
        for (int y = 0; y < drawn.Height; ++y)
            for (int x = 0; x < drawn.Width; ++x)
                if (ColourAt(embedded, x, y) != ColourAt(drawn, x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << ColourAt(embedded, x, y) << " embedded, "
                                  << ColourAt(drawn, x, y) << " drawn";
        EXPECT_EQ(wrong, 0) << "pixels differ";
    }
}

} // namespace
