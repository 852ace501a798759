// The board window on a screen whose text is larger (Xft.dpi 144, set by the test command before the program
// starts): positions and sizes scale with the window font's text height over 13; pictures stay unscaled.

#include "board/unit1.h"
#include "platform/ui/application.h"
#include "tests/gui/board_layout.h"
#include "tests/gui/gui_test_support.h"

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

namespace {

TEST(ScaledBoardWindow, ScalesPositionsAndSizesByTheTextHeightOver13)
{
    TApplication application;
    Application->Initialize();
    Application->SetTitle("KTR - GAME ZELTA");
    WidgetSet& widgets = Application->Widgets();
    TFont windowFont;
    TFont screenFont = windowFont;
    screenFont.Height = widgets.ScreenFontHeight(windowFont);
    // The dialog face asked for at 144 dpi (17 pixels) draws its 16-pixel strike.
    int textHeight = widgets.TextHeight(screenFont);
    ASSERT_EQ(textHeight, 16) << "the test command sets Xft.dpi to 144";

    Application->CreateForm(Form1);
    ShowAndPaint(*Form1);
    EXPECT_EQ(WindowOf(*Form1).w(), ScaleValue(141, textHeight, 13));
    EXPECT_EQ(WindowOf(*Form1).h(), ScaleValue(258, textHeight, 13));

    TFont fieldFont = Form1->Edit1->Font();
    fieldFont.Height = widgets.ScreenFontHeight(fieldFont);
    int fieldHeight = widgets.TextHeight(fieldFont) + 6;
    for (const Expected& expected : ExpectedLayout()) {
        SCOPED_TRACE(expected.Name);
        TRect scaled { ScaleValue(expected.Bounds.Left, textHeight, 13),
            ScaleValue(expected.Bounds.Top, textHeight, 13), ScaleValue(expected.Bounds.Width, textHeight, 13),
            ScaleValue(expected.Bounds.Height, textHeight, 13) };
        if (expected.Name.rfind("Edit", 0) == 0)
            scaled.Height = fieldHeight; // the field's height follows its font
        if (expected.Name == "Image33") {
            scaled.Width = 21; // the centre plate takes its unscaled picture's size
            scaled.Height = 19;
        }
        Fl_Widget& widget = WidgetOf(*Form1->FindComponent(expected.Name));
        EXPECT_EQ((TRect { widget.x(), widget.y(), widget.w(), widget.h() }), scaled);
    }
}

} // namespace
