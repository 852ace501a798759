// The about window as its description builds it: the black dialog frame, the fourteen labels of the credits, the
// portrait centred between them; no control takes the focus, and closing it only hides it.

#include "platform/rtl/resources.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/info_windows.h"
#include "tests/support/window_probe.h"

#include <FL/Enumerations.H>
#include <FL/Fl_Window.H>
#include <algorithm>
#include <string>
#include <utility>

namespace {

// One expected credit line. The pointer to member names a label without needing a form, so the
// table can be built statically and resolved against Form3 inside each test. Top and Height are
// client pixels and also tell the pixel test which rows to scan.
struct LabelCase {
    TLabel* TForm3::*Member;
    const char* Name;
    int Top;
    int Height;
    int FontHeight;
    bool Bold;
    const char* Text;
};

// Label1 to Label9 from the top edge down, Label14 to Label10 from the bottom edge up.
const LabelCase Labels[] = {
    { &TForm3::Label1, "Label1", 0, 14, 11, false, "" },
    { &TForm3::Label2, "Label2", 14, 24, 21, true, "KTR - ZELTA GAME" },
    { &TForm3::Label3, "Label3", 38, 14, 11, false, "" },
    { &TForm3::Label4, "Label4", 52, 14, 11, false, "JANEIRO DE 2001 - ZELTÓPOLIS" },
    { &TForm3::Label5, "Label5", 66, 14, 11, false, "" },
    { &TForm3::Label6, "Label6", 80, 14, 11, false, "VERSÃO 1.0 - GAME DESENVOLVIDO PARA WINDOWS" },
    { &TForm3::Label7, "Label7", 94, 14, 11, false, "" },
    { &TForm3::Label8, "Label8", 108, 14, 11, false, "TESTES REALIZADOS EM WINDOWS 95, 98, 98SE E MILENIUM" },
    { &TForm3::Label9, "Label9", 122, 14, 11, false, "" },
    { &TForm3::Label14, "Label14", 279, 14, 11, true, "" },
    { &TForm3::Label13, "Label13", 293, 22, 19, true, "CRIADO POR EQUIPE KTR" },
    { &TForm3::Label12, "Label12", 315, 14, 11, true, "" },
    { &TForm3::Label11, "Label11", 329, 22, 19, true, "CONTATO: KTR@ZELTA.INVALID" },
    { &TForm3::Label10, "Label10", 351, 14, 11, true, "" },
};

using AboutWindow = InfoWindowsTest;

TEST_F(AboutWindow, WindowIsABlackStayOnTopDialog)
{
    EXPECT_EQ(Form3->Name(), "Form3");
    EXPECT_EQ(Form3->Caption(), "CRIADO POR EQUIPE KTR");
    EXPECT_EQ(Form3->BorderStyle(), TFormBorderStyle::bsDialog);
    EXPECT_EQ(Form3->BorderIcons(), (TBorderIcons { true, false, false, false }));
    EXPECT_EQ(Form3->FormStyle(), TFormStyle::fsStayOnTop);
    EXPECT_EQ(Form3->Position(), TPosition::poScreenCenter);
    EXPECT_EQ(Form3->Color(), clBlack);
    EXPECT_EQ(Form3->ClientWidth(), 379);
    EXPECT_EQ(Form3->ClientHeight(), 365);
}

// Combines the fixture of the other tests with a table row as parameter, so each label is a
// separate test with its own setup and one wrong label does not hide the others.
class AboutWindowLabel : public InfoWindowsTest, public ::testing::WithParamInterface<LabelCase> { };

TEST_P(AboutWindowLabel, HasItsPlaceFontAndText)
{
    const LabelCase& expected = GetParam();
    const TLabel* label = Form3->*expected.Member;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name(), expected.Name);
    EXPECT_EQ(label->Caption(), expected.Text);
    // Each label spans the full client width of 379, so centring the text in the label also
    // centres it in the window.
    EXPECT_EQ(label->BoundsRect(), (TRect { 0, expected.Top, 379, expected.Height }));
    EXPECT_EQ(label->Alignment(), TAlignment::taCenter);
    EXPECT_FALSE(label->WordWrap());
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(label->Font(), (TFont { "Arial", expected.FontHeight, expected.Bold, clWhite }));
    EXPECT_EQ(label->Color(), clBlack);
}

// Names each case after its label, so a failure ends in /Label8 and not in an index. GoogleTest
// needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Credits, AboutWindowLabel, ::testing::ValuesIn(Labels),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.Name); });

// Compares the two live texts with each other, so the window title and the credit label cannot
// drift apart even if the expected literals are edited separately.
TEST_F(AboutWindow, CaptionIsTheCreditLine)
{
    EXPECT_EQ(Form3->Caption(), Form3->Label13->Caption());
}

TEST_F(AboutWindow, LabelsAndPictureTileTheClientAreaTopToBottom)
{
    // Each band starts where the one above it ends, and the last one ends at the bottom edge.
    const TControl* bands[] = { Form3->Label1, Form3->Label2, Form3->Label3, Form3->Label4, Form3->Label5,
        Form3->Label6, Form3->Label7, Form3->Label8, Form3->Label9, Form3->Image1, Form3->Label14, Form3->Label13,
        Form3->Label12, Form3->Label11, Form3->Label10 };
    // Holds the bottom edge of the band before, so a gap or an overlap shows up at the band where
    // it occurs. Label9 ends at 122 + 14 = 136, where Image1 starts; 136 + 143 = 279 is the top of
    // Label14. The array must therefore stay in screen order, with Label14 down to Label10 at the
    // end.
    int top = 0;
    for (const TControl* band : bands) {
        EXPECT_EQ(band->Top(), top) << band->Name();
        top = band->Top() + band->Height();
    }
    EXPECT_EQ(top, Form3->ClientHeight());
}

TEST_F(AboutWindow, PortraitFillsTheMiddleCentredAndUnscaled)
{
    EXPECT_EQ(Form3->Image1->BoundsRect(), (TRect { 0, 136, 379, 143 }));
    EXPECT_TRUE(Form3->Image1->Center());
    EXPECT_EQ(Form3->Image1->Picture().Width(), 96);
    EXPECT_EQ(Form3->Image1->Picture().Height(), 115);

    ShowAndPaint(*Form3);
    RgbImage screen = CaptureClientArea(*Form3);
    // The sizes are asserted before any pixel is read, because PixelAt computes its index from the
    // image width and does not check bounds; a capture of another size stops the test here.
    ASSERT_EQ(screen.Width, 379);
    ASSERT_EQ(screen.Height, 365);
    TBitmap portrait;
    portrait.LoadFromResourceName("portrait.bmp");
    // Centred as the classic picture control centres: (379 - 96) / 2 = 141, 136 + (143 - 115) / 2 = 150.
    int differing = 0;
    // Mismatches are counted, not expected one by one, so a shifted portrait gives a single
    // failure with a number and not up to 11040 messages.
    for (int y = 0; y < portrait.Height(); ++y)
        for (int x = 0; x < portrait.Width(); ++x)
            differing += PixelAt(screen, 141 + x, 150 + y) != PixelAt(portrait.Image(), x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "of the portrait's " << 96 * 115 << " pixels";
    // Around it the window is black.
    EXPECT_EQ(PixelAt(screen, 140, 150), 0x000000u);
    // The portrait covers columns 141 to 236 and rows 150 to 264, so column 237 is the first one
    // to its right; the probes on each side sit one pixel outside it and catch a shift or a
    // stretched picture.
    EXPECT_EQ(PixelAt(screen, 141 + 96, 150 + 114), 0x000000u);
    EXPECT_EQ(PixelAt(screen, 200, 149), 0x000000u);
    EXPECT_EQ(PixelAt(screen, 200, 150 + 115), 0x000000u);
}

// The horizontal extent of the pixels of a band that are not black: "left right", or "none".
std::pair<int, int> InkColumns(const RgbImage& image, int top, int height)
{
    // The extent starts inverted, so a band without ink returns { image.Width, -1 }; callers
    // recognise it by right being -1 or less than left.
    int left = image.Width;
    int right = -1;
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (PixelAt(image, x, y) != 0x000000u) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return { left, right };
}

TEST_F(AboutWindow, TextsAreCentredOverTheFullWidthInWhite)
{
    ShowAndPaint(*Form3);
    RgbImage screen = CaptureClientArea(*Form3);
    ASSERT_EQ(screen.Width, 379);
    for (const LabelCase& expected : Labels) {
        auto [left, right] = InkColumns(screen, expected.Top, expected.Height);
        if (std::string(expected.Text).empty()) {
            EXPECT_EQ(right, -1) << expected.Name << " is empty but shows something";
            continue;
        }
        ASSERT_GE(right, left) << expected.Name << " shows nothing";
        int leftMargin = left;
        // right is the last inked column, not the one after it, hence the - 1: ink in columns 100
        // to 278 of 379 leaves 100 on both sides.
        int rightMargin = screen.Width - 1 - right;
        // The tolerance absorbs the blank space glyphs carry at their sides and the odd pixel left
        // when the free width is halved.
        EXPECT_NEAR(leftMargin, rightMargin, 3) << expected.Name << " is not centred";
        EXPECT_GT(leftMargin, 10) << expected.Name << " reaches the window's edge";
    }
    // The brightest pixel of the title is white.
    unsigned brightest = 0;
    // Rows 14 to 37 are Label2's band. The maximum is taken because smoothed glyph edges are
    // darker than the font colour; the mask keeps the lowest byte, which is blue.
    for (int y = 14; y < 38; ++y)
        for (int x = 0; x < screen.Width; ++x)
            brightest = std::max(brightest, PixelAt(screen, x, y) & 0xFFu);
    EXPECT_EQ(brightest, 0xFFu);
}

TEST_F(AboutWindow, NoControlTakesTheFocus)
{
    for (int i = 0; i < Form3->ControlCount(); ++i)
        EXPECT_FALSE(Form3->Controls(i).CanFocus()) << Form3->Controls(i).Name();
    // The window is opened through the board's button, so ActiveControl is checked after the
    // program's own way of showing it, once pending focus events have been handled.
    Form1->Button4->Click();
    ASSERT_TRUE(SettleUntil([] { return WindowOf(*Form3).visible() != 0; }));
    Settle();
    EXPECT_EQ(Form3->ActiveControl(), nullptr);
}

// Enter and Esc do nothing in the about window; the close box hides it.
TEST_F(AboutWindow, EnterAndEscDoNothing)
{
    Form1->Button4->Click();
    // Waits for the focus and not only for the window to appear: FLTK gives keys to the focused
    // widget first, so keys sent earlier could reach the board and the test would pass without
    // trying this window.
    ASSERT_TRUE(SettleUntil([] { return FocusIsIn(WindowOf(*Form3)); }));
    PressKey(WindowOf(*Form3), FL_Enter, "\r");
    PressKey(WindowOf(*Form3), FL_Escape, "\x1b");
    // The component's flag and the FLTK window's state are checked separately, since a key could
    // change one without the other.
    EXPECT_TRUE(Form3->Visible());
    EXPECT_TRUE(WindowOf(*Form3).visible());
}

TEST_F(AboutWindow, CloseBoxHidesItAndTheAboutButtonShowsItAgain)
{
    EXPECT_FALSE(Form3->Visible());
    Form1->Button4->Click();
    ASSERT_TRUE(SettleUntil([] { return WindowOf(*Form3).visible() != 0; }));
    // A second click while the window is open must leave it shown; the button does not toggle.
    Form1->Button4->Click();
    EXPECT_TRUE(Form3->Visible());
    // FLTK runs a window's callback when the window manager asks it to close, so this takes the
    // close box's path without needing a real click on the frame.
    WindowOf(*Form3).do_callback();
    EXPECT_TRUE(SettleUntil([] { return !WindowOf(*Form3).visible(); }));
    EXPECT_FALSE(Form3->Visible());
    EXPECT_FALSE(Application->Terminated());
    // Showing the same Form3 again proves that closing kept the form alive and usable.
    Form1->Button4->Click();
    EXPECT_TRUE(SettleUntil([] { return WindowOf(*Form3).visible() != 0; }));
}

} // namespace
