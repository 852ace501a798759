// The rules the component layer gives every backend for a window: the boxes a frame offers from its border style
// and icons, the classic scheme's system colours, and the images of the program icon a window carries.

#include "platform/ui/classic_scheme.h"
#include "platform/ui/window_boxes.h"
#include "platform/ui/window_icon.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(WindowRules, TheBoxesOfAFrameFollowItsBorderStyleAndIcons)
{
    const TBorderIcons all;
    const TBorderIcons closeOnly { true, false, false, false };
    const TBorderIcons none { false, false, false, false };
    struct Case {
        const char* Title;
        TFormBorderStyle Style;
        TBorderIcons Icons;
        WindowBoxes Boxes; // Resizable, Close, Minimize, Maximize, Menu
    };
    for (const Case& c :
        {
            // The help window.
            Case { "sizeable, all boxes", TFormBorderStyle::bsSizeable, all, { true, true, true, true, true } },
            // The board and the about window.
            Case { "dialog, close box", TFormBorderStyle::bsDialog, closeOnly, { false, true, false, false, false } },
            Case { "dialog, all boxes", TFormBorderStyle::bsDialog, all, { false, true, false, false, false } },
            Case { "dialog, no box", TFormBorderStyle::bsDialog, none, { false, false, false, false, false } },
            Case { "single, all boxes", TFormBorderStyle::bsSingle, all, { false, true, true, false, true } },
            Case { "sizeable, close box", TFormBorderStyle::bsSizeable, closeOnly, { true, true, false, false, true } },
            Case { "sizeable, no box", TFormBorderStyle::bsSizeable, none, { true, false, false, false, false } },
            Case { "tool window", TFormBorderStyle::bsToolWindow, all, { false, true, true, false, true } },
            Case { "sizeable tool window", TFormBorderStyle::bsSizeToolWin, all, { true, true, true, true, true } },
            Case { "no frame", TFormBorderStyle::bsNone, all, { false, true, true, false, true } },
        }) {
        SCOPED_TRACE(c.Title);
        const WindowBoxes boxes = WindowBoxesOf(c.Style, c.Icons);
        EXPECT_EQ(boxes.Resizable, c.Boxes.Resizable);
        EXPECT_EQ(boxes.Close, c.Boxes.Close);
        EXPECT_EQ(boxes.Minimize, c.Boxes.Minimize);
        EXPECT_EQ(boxes.Maximize, c.Boxes.Maximize);
        EXPECT_EQ(boxes.Menu, c.Boxes.Menu);
    }
}

TEST(WindowRules, TheClassicSchemeGivesSilverFacesWhiteWindowsAndBlackText)
{
    struct Case {
        TColor Color;
        TColor Rgb;
    };
    for (const Case& c : { Case { clBtnFace, 0xC0C0C0 }, Case { clWindow, 0xFFFFFF }, Case { clWindowText, 0x000000 },
             Case { clBtnText, 0x000000 }, Case { clRed, 0xFF0000 }, Case { 0x40C0FF, 0x40C0FF },
             Case { 0x000000, 0x000000 } }) {
        SCOPED_TRACE(c.Color);
        EXPECT_EQ(ClassicSchemeColor(c.Color), c.Rgb);
    }
}

TEST(WindowRules, AWindowCarriesTheTrueColourImagesOfTheIconWhenItHasThem)
{
    auto image = [](int size, int bits) { return IconImage { size, size, bits, {} }; };
    const std::vector<IconImage> mixed { image(48, 4), image(48, 8), image(48, 32), image(16, 4), image(16, 32) };
    std::vector<const IconImage*> chosen = WindowIconImages(mixed);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], &mixed[2]);
    EXPECT_EQ(chosen[1], &mixed[4]);

    // Without a true-colour image, every image.
    const std::vector<IconImage> paletted { image(32, 4), image(32, 8) };
    chosen = WindowIconImages(paletted);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], &paletted[0]);
    EXPECT_EQ(chosen[1], &paletted[1]);
}

} // namespace
