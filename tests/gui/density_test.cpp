// The windows at one screen density (the test command runs this program on X servers of 96, 120, 144, 192 and
// 288 dpi, with a window manager): no text of any window is cut, every centred label stays centred, and the help
// text keeps its fourteen lines above the close button. Judged by the pixels read back from the screen.

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/info_windows.h"
#include "tests/gui/label_ink.h"
#include "tests/support/window_probe.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using AtThisDensity = InfoWindowsTest;

// The smallest rectangle that holds every pixel of the area that is not its background colour; empty (Width 0)
// when there is none.
TRect InkWithin(const RgbImage& image, const TRect& area, unsigned background)
{
    int left = area.Left + area.Width, top = area.Top + area.Height, right = area.Left - 1, bottom = area.Top - 1;
    for (int y = std::max(0, area.Top); y < std::min(image.Height, area.Top + area.Height); ++y)
        for (int x = std::max(0, area.Left); x < std::min(image.Width, area.Left + area.Width); ++x)
            if (PixelAt(image, x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left)
        return {};
    return { left, top, right - left + 1, bottom - top + 1 };
}

std::string Describe(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width) + "x"
        + std::to_string(r.Height);
}

// A text cut by its area touches the area's edges where it is cut, and shows less ink than the whole text has
// (fullWidth x fullHeight, when known; 0 otherwise).
void ExpectWhole(
    const TRect& ink, const TRect& area, const std::string& what, bool centred, int fullWidth = 0, int fullHeight = 0)
{
    SCOPED_TRACE(what + ": ink " + Describe(ink) + " in " + Describe(area));
    ASSERT_GT(ink.Width, 0) << "no text is drawn";
    EXPECT_GT(ink.Left, area.Left) << "cut at the left";
    EXPECT_LT(ink.Left + ink.Width, area.Left + area.Width) << "cut at the right";
    EXPECT_GE(ink.Width, fullWidth - 1) << "the text is " << fullWidth << " pixels wide";
    if (fullHeight > 0)
        EXPECT_GE(ink.Height, fullHeight - 1) << "the text is " << fullHeight << " pixels high: cut at the bottom";
    else
        EXPECT_LT(ink.Top + ink.Height, area.Top + area.Height) << "cut at the bottom";
    if (centred) {
        int leftRoom = ink.Left - area.Left;
        int rightRoom = area.Left + area.Width - (ink.Left + ink.Width);
        EXPECT_LE(std::abs(leftRoom - rightRoom), 2) << "not centred: " << leftRoom << " and " << rightRoom;
    }
}


// Shows the window and waits until the window manager has mapped it and it is painted.
void ShowUntilPainted(TForm& form)
{
    form.Show();
    ASSERT_TRUE(SettleUntil([&form] { return WindowOf(form).visible() && !WindowOf(form).damage(); }));
    Settle();
}

// The captions of the window's buttons, judged across the middle of each button, inside its bevel (buttons overlap
// their neighbours by a pixel or more); the focused one, which also draws its focus rectangle, is left out.
void ExpectButtonCaptionsWhole(TForm& form)
{
    RgbImage image = CaptureClientArea(form);
    for (int i = 0; i < form.ControlCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(&form.Controls(i));
        if (!button || !button->Visible() || Fl::focus() == &WidgetOf(*button))
            continue;
        TRect bounds = button->BoundsRect();
        TRect middle { bounds.Left + 2, bounds.Top + bounds.Height / 4, bounds.Width - 4, bounds.Height / 2 };
        TRect ink = InkWithin(image, middle, 0xC0C0C0);
        SCOPED_TRACE(form.Name() + "." + button->Name() + ": ink " + Describe(ink) + " in " + Describe(middle));
        ASSERT_GT(ink.Width, 0) << "no caption is drawn";
        EXPECT_GT(ink.Left, middle.Left) << "cut at the left";
        EXPECT_LT(ink.Left + ink.Width, middle.Left + middle.Width) << "cut at the right";
        int leftRoom = ink.Left - middle.Left;
        int rightRoom = middle.Left + middle.Width - (ink.Left + ink.Width);
        EXPECT_LE(std::abs(leftRoom - rightRoom), 2) << "not centred: " << leftRoom << " and " << rightRoom;
    }
}

TEST_F(AtThisDensity, NoLabelOfTheAboutWindowIsCutAndEveryOneStaysCentred)
{
    ShowUntilPainted(*Form3);
    RgbImage image = CaptureClientArea(*Form3);
    int labels = 0;
    for (int i = 0; i < Form3->ControlCount(); ++i) {
        auto* label = dynamic_cast<TLabel*>(&Form3->Controls(i));
        if (!label || label->Caption().empty())
            continue;
        ++labels;
        TextInk whole = LabelTextInk(*label);
        ExpectWhole(InkWithin(image, label->BoundsRect(), 0x000000), label->BoundsRect(), label->Name(),
            label->Alignment() == TAlignment::taCenter, whole.Width, whole.Height);
    }
    EXPECT_GE(labels, 5);
}

TEST_F(AtThisDensity, TheHelpTextKeepsItsFourteenLinesAboveTheCloseButton)
{
    ShowUntilPainted(*Form2);
    const TLabel& text = *Form2->Label1;
    TFont font = text.Font();
    font.Height = Application->Widgets().ScreenFontHeight(font);
    int line = Application->Widgets().TextHeight(font);
    EXPECT_EQ(text.Height(), 14 * line);
    EXPECT_LE(text.Top() + text.Height(), Form2->Button1->Top());
    EXPECT_LE(Form2->Button1->Top() + Form2->Button1->Height(), Form2->ClientHeight());
    // The last line, "KTR - ZELTA GAME - 1.0", is drawn in the label's last line.
    RgbImage image = CaptureClientArea(*Form2);
    TRect last { text.Left(), text.Top() + 13 * line, text.Width(), line };
    TRect ink = InkWithin(image, last, 0xC0C0C0);
    EXPECT_GT(ink.Width, 0) << "the fourteenth line is not drawn in " << Describe(last);
    // And nothing of the text is drawn below the label.
    TRect below { text.Left(), text.Top() + text.Height(), text.Width(),
        Form2->Button1->Top() - text.Top() - text.Height() };
    if (below.Height > 0) {
        EXPECT_EQ(InkWithin(image, below, 0xC0C0C0).Width, 0) << "text below the help label";
    }
}

TEST_F(AtThisDensity, NoButtonCaptionOfTheBoardIsCut)
{
    // The help and about windows, centred over the board, are gone: the board is raised and repainted where they
    // were before it is read.
    Form1->BringToFront();
    ASSERT_TRUE(SettleUntil([] {
        Form1->Edit1->SetFocus();
        return Fl::focus() == &WidgetOf(*Form1->Edit1);
    }));
    for (int round = 0; round < 10; ++round)
        Fl::wait(0.02);
    WindowOf(*Form1).redraw();
    Settle();
    ExpectButtonCaptionsWhole(*Form1);
}

} // namespace
