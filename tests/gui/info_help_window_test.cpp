// The help window as its description and its creation handler build it, and how it opens, takes the focus and
// closes.

#include "platform/ui/application.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/info_windows.h"
#include "tests/gui/window_state.h"
#include "tests/support/window_probe.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// The help text, line by line, byte for byte (UTF-8).
const char* const HelpLines[] = {
    "Organize os números: 1, 2, 3, 4, 6, 7, 8 E 9 nos campos disponíveis, de forma que a ",
    "soma de três casas em qualquer posição (horizontais, verticais e diagonais) resulte em 15.",
    "",
    "Coloque os números em qualquer posição e clique no botão \"SOMAR\", para verificar",
    "se está correto.",
    "",
    "As bolinhas na cor vermelha representam que a soma da linha correspondente não é igual a 15.",
    "As bolinhas na cor verde representam que a soma da linha correspondente é igual a 15.",
    "As bolinhas na cor azul representam que você venceu o jogo.",
    "",
    "Para voltar o jogo ao início clique no botão \"REINICIAR\".",
    "",
    "",
    "KTR - ZELTA GAME - 1.0",
};

using HelpWindow = InfoWindowsTest;

TEST_F(HelpWindow, WindowHasItsCaptionFrameColourAndFont)
{
    EXPECT_EQ(Form2->Name(), "Form2");
    EXPECT_EQ(Form2->Caption(), "AJUDA - KTR ZELTA GAME - 1.0");
    EXPECT_EQ(Form2->BorderStyle(), TFormBorderStyle::bsSizeable);
    EXPECT_EQ(Form2->BorderIcons(), (TBorderIcons { true, true, true, false }));
    EXPECT_EQ(Form2->FormStyle(), TFormStyle::fsNormal);
    EXPECT_EQ(Form2->Position(), TPosition::poScreenCenter);
    EXPECT_TRUE(Form2->AutoScroll());
    EXPECT_EQ(Form2->Color(), clBtnFace);
    EXPECT_EQ(Form2->Font(), (TFont { "MS Sans Serif", 11, false, clWindowText }));
}

TEST_F(HelpWindow, MemoHoldsTheFourteenLinesAndNeverShows)
{
    const TStrings& lines = Form2->Memo1->Lines();
    ASSERT_EQ(lines.Count(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(lines[i], HelpLines[i]) << "line " << i + 1;
    EXPECT_FALSE(Form2->Memo1->Visible());
    EXPECT_EQ(Form2->Memo1->BoundsRect(), (TRect { 10, 10, 481, 201 }));
    EXPECT_EQ(Form2->Memo1->TabOrder(), 0);
}

TEST_F(HelpWindow, LabelShowsTheWholeTextWithLfAfterEveryLine)
{
    std::string expected;
    for (const char* line : HelpLines)
        expected += std::string(line) + "\n";
    EXPECT_EQ(Form2->Label1->Caption(), expected);
    EXPECT_TRUE(Form2->Label1->Visible());
    EXPECT_TRUE(Form2->Label1->AutoSize());
    EXPECT_FALSE(Form2->Label1->WordWrap());
    EXPECT_EQ(Form2->Label1->Alignment(), TAlignment::taLeftJustify);
}

TEST_F(HelpWindow, LabelSizesItselfToFourteenLinesAboveTheCloseButton)
{
    const TLabel& label = *Form2->Label1;
    int lineHeight = Application->Widgets().TextHeight(
        TFont { label.Font().Name, Application->Widgets().ScreenFontHeight(label.Font()), false, clWindowText });
    EXPECT_EQ(label.Left(), 10);
    EXPECT_EQ(label.Top(), 10);
    EXPECT_GE(label.Height(), 14 * lineHeight);
    // The text fits the window at its designed size, above the button: no scroll bar is needed then.
    EXPECT_LE(label.Top() + label.Height(), Form2->Button1->Top());
    EXPECT_LE(label.Left() + label.Width(), Form2->ClientWidth());
    EXPECT_GT(label.Width(), 400) << "the longest line is much wider than the label's designed caption";
}

TEST_F(HelpWindow, LabelDrawsFourteenLinesFromItsTopLeftCorner)
{
    ShowAndPaint(*Form2);
    RgbImage screen = CaptureClientArea(*Form2);
    ASSERT_GT(screen.Height, Form2->Button1->Top());
    // The text's ink, above the close button.
    int left = screen.Width, top = screen.Height, bottom = -1;
    for (int y = 0; y < Form2->Button1->Top(); ++y)
        for (int x = 0; x < screen.Width; ++x)
            if (PixelAt(screen, x, y) != 0xC0C0C0u) {
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const TLabel& label = *Form2->Label1;
    int lineHeight = Application->Widgets().TextHeight(
        TFont { label.Font().Name, Application->Widgets().ScreenFontHeight(label.Font()), false, clWindowText });
    ASSERT_GE(bottom, 0) << "the help window shows no text";
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12) << "the first letters start at the label's left edge, 10";
    EXPECT_GE(top, 10);
    EXPECT_LT(top, 10 + lineHeight) << "the first line starts at the label's top, 10";
    // The last ink is that of line 14, "KTR - ZELTA GAME - 1.0".
    EXPECT_GE(bottom, 10 + 13 * lineHeight);
    EXPECT_LT(bottom, 10 + 14 * lineHeight);
}

TEST_F(HelpWindow, CloseButtonHasItsPlaceAndCaption)
{
    EXPECT_EQ(Form2->Button1->Caption(), "FECHAR");
    EXPECT_EQ(Form2->Button1->BoundsRect(), (TRect { 190, 220, 101, 31 }));
    EXPECT_EQ(Form2->Button1->TabOrder(), 1);
}

TEST_F(HelpWindow, OuterSizeIsGivenAndTheContentsFitTheClientArea)
{
    // 509 x 287 with the frame and title bar; the client area is what the window manager's frame leaves of it.
    EXPECT_EQ(Form2->Width(), 509);
    EXPECT_EQ(Form2->Height(), 287);
    EXPECT_LT(Form2->ClientWidth(), 509);
    EXPECT_LT(Form2->ClientHeight(), 287);
    for (int i = 0; i < Form2->ControlCount(); ++i) {
        const TControl& control = Form2->Controls(i);
        EXPECT_LE(control.Left() + control.Width(), Form2->ClientWidth()) << control.Name();
        EXPECT_LE(control.Top() + control.Height(), Form2->ClientHeight()) << control.Name();
    }
}

TEST_F(HelpWindow, CreatedHiddenAndShownByTheHelpButton)
{
    EXPECT_FALSE(Form2->Visible());
    Form1->Button3->Click();
    EXPECT_TRUE(Form2->Visible());
    ASSERT_TRUE(SettleUntil([] { return WindowOf(*Form2).visible() != 0; }));
}

TEST_F(HelpWindow, CloseButtonHasTheFocusOnFirstActivation)
{
    Form1->Button3->Click();
    ASSERT_TRUE(SettleUntil([] { return Fl::focus() == &WidgetOf(*Form2->Button1); }))
        << "the focus is on " << (Form2->ActiveControl() ? Form2->ActiveControl()->Name() : "no control");
    EXPECT_TRUE(Form2->Button1->Focused());
}

// Enter and Space on the focused close button, and the close box, each hide the window; the program goes on.
struct CloseCase {
    const char* Name;
    int Key; // 0: the close box
    const char* Text;
};

class HelpWindowCloses : public InfoWindowsTest, public ::testing::WithParamInterface<CloseCase> { };

TEST_P(HelpWindowCloses, HidesTheWindowOnly)
{
    Form1->Button3->Click();
    ASSERT_TRUE(SettleUntil([] { return Fl::focus() == &WidgetOf(*Form2->Button1); }));
    if (GetParam().Key != 0)
        PressKey(WindowOf(*Form2), GetParam().Key, GetParam().Text);
    else
        WindowOf(*Form2).do_callback();
    EXPECT_TRUE(SettleUntil([] { return !Form2->Visible(); }));
    EXPECT_FALSE(WindowOf(*Form2).visible());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpWindowCloses,
    ::testing::Values(
        CloseCase { "Enter", FL_Enter, "\r" }, CloseCase { "Space", ' ', " " }, CloseCase { "CloseBox", 0, "" }),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.Name; });

TEST_F(HelpWindow, HelpButtonTwiceKeepsOneWindow)
{
    Form1->Button3->Click();
    Form1->Button3->Click();
    Settle();
    EXPECT_TRUE(Form2->Visible());
    EXPECT_EQ(Application->FormCount(), 3);
    int helpWindows = 0;
    for (int i = 0; i < Application->FormCount(); ++i)
        helpWindows += Application->Forms(i).Caption() == Form2->Caption() ? 1 : 0;
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(HelpWindow, ReopensWithTheSameTextAtTheSamePlace)
{
    Form1->Button3->Click();
    ASSERT_TRUE(SettleUntil([] { return WindowOf(*Form2).visible() != 0; }));
    Form2->Button1->Click();
    Settle();
    int left = WindowOf(*Form2).x();
    int top = WindowOf(*Form2).y();
    std::string text = Form2->Label1->Caption();
    Form1->Button3->Click();
    ASSERT_TRUE(SettleUntil([] { return WindowOf(*Form2).visible() != 0; }));
    EXPECT_EQ(WindowOf(*Form2).x(), left);
    EXPECT_EQ(WindowOf(*Form2).y(), top);
    EXPECT_EQ(Form2->Label1->Caption(), text);
}

// Gives the form that client size, as the player does by dragging the frame, and waits until the size holds in the
// program and on the X server. The window manager takes requests in their order, so a request is sent again only
// when it has gone unanswered for a while (the window manager answered an earlier one, the map, last): one sent
// again while the first is still on its way would be answered after the size holds, passing through the sizes in
// between (a taller one puts a scrolled area back at its top).
bool ResizeClient(TForm& form, int width, int height)
{
    auto held = [&] {
        return WindowOf(form).w() == width && WindowOf(form).h() == height && form.ClientWidth() == width
            && form.ClientHeight() == height && ServerSize(WindowOf(form)) == std::make_pair(width, height);
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        form.SetClientWidth(width);
        form.SetClientHeight(height);
        auto answered = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::seconds(5));
        while (!held() && std::chrono::steady_clock::now() < answered) {
            Settle();
            Fl::wait(0.02);
        }
        if (held()) {
            Settle();
            if (held())
                return true;
        }
    }
    return held();
}

// Whether every pixel of the rectangle is the button face.
bool PlainFace(const RgbImage& image, int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (PixelAt(image, x, y) != 0xC0C0C0u)
                return false;
    return true;
}

TEST_F(HelpWindow, ScrollBarsAppearWhenSmallerThanItsContents)
{
    // The label starts at (10,10): above it along the right edge and left of it along the bottom edge there is
    // nothing but the window's face, unless a scroll bar is drawn there.
    ShowAndPaint(*Form2);
    int designedWidth = Form2->ClientWidth();
    int designedHeight = Form2->ClientHeight();
    RgbImage full = CaptureClientArea(*Form2);
    ASSERT_EQ(full.Width, Form2->ClientWidth());
    ASSERT_EQ(full.Height, Form2->ClientHeight());
    EXPECT_TRUE(PlainFace(full, full.Width - 16, 0, 16, 10)) << "a vertical scroll bar at the designed size";
    EXPECT_TRUE(PlainFace(full, 0, full.Height - 16, 10, 16)) << "a horizontal scroll bar at the designed size";

    ASSERT_TRUE(ResizeClient(*Form2, 300, 150));
    RgbImage small = CaptureClientArea(*Form2);
    ASSERT_EQ(small.Width, 300);
    ASSERT_EQ(small.Height, 150);
    EXPECT_FALSE(PlainFace(small, small.Width - 16, 0, 16, 10)) << "no vertical scroll bar at the right edge";
    EXPECT_FALSE(PlainFace(small, 0, small.Height - 16, 10, 16)) << "no horizontal scroll bar at the bottom edge";

    EXPECT_TRUE(ResizeClient(*Form2, designedWidth, designedHeight));
}

// Where two pictures of the same size differ: how many pixels, within which rectangle, and the first of them.
std::string Difference(const RgbImage& before, const RgbImage& after)
{
    if (before.Width != after.Width || before.Height != after.Height)
        return "the sizes differ: " + std::to_string(before.Width) + "x" + std::to_string(before.Height) + " and "
            + std::to_string(after.Width) + "x" + std::to_string(after.Height);
    int count = 0, left = before.Width, top = before.Height, right = -1, bottom = -1;
    std::string first;
    for (int y = 0; y < before.Height; ++y)
        for (int x = 0; x < before.Width; ++x)
            if (PixelAt(before, x, y) != PixelAt(after, x, y)) {
                if (!count++) {
                    char text[80];
                    std::snprintf(text, sizeof text, "(%d,%d) was %06X, is %06X", x, y, PixelAt(before, x, y),
                        PixelAt(after, x, y));
                    first = text;
                }
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (!count)
        return "no pixel differs";
    return std::to_string(count) + " pixels differ within (" + std::to_string(left) + "," + std::to_string(top)
        + ")-(" + std::to_string(right) + "," + std::to_string(bottom) + "); the first: " + first;
}

TEST_F(HelpWindow, MadeSmallScrolledAndFullSizeAgainItShowsItsContentsAtTheirPlaceWithoutBars)
{
    ShowAndPaint(*Form2);
    // The picture to come back to is the active window's, its close button framed as the focused one: the window
    // manager may activate the window after it is painted.
    ASSERT_TRUE(SettleUntil([] { return Fl::focus() == &WidgetOf(*Form2->Button1); }))
        << "still waiting for the focus on the close button";
    Settle();
    int designedWidth = Form2->ClientWidth();
    int designedHeight = Form2->ClientHeight();
    RgbImage full = CaptureClientArea(*Form2);
    ASSERT_TRUE(ResizeClient(*Form2, 300, 150));
    // The player drags both bars to their ends.
    auto& area = static_cast<Fl_Scroll&>(*WindowOf(*Form2).child(0));
    auto scrollToEnds = [&area] {
        int right = 0, bottom = 0;
        for (int i = 0; i < Form2->ControlCount(); ++i) {
            const TControl& control = Form2->Controls(i);
            if (control.Visible()) {
                right = std::max(right, control.Left() + control.Width());
                bottom = std::max(bottom, control.Top() + control.Height());
            }
        }
        area.scroll_to(right - (area.w() - Fl::scrollbar_size()), bottom - (area.h() - Fl::scrollbar_size()));
        Settle();
    };
    scrollToEnds();
    ASSERT_GT(area.xposition(), 0);
    ASSERT_GT(area.yposition(), 0);
    ASSERT_TRUE(ResizeClient(*Form2, designedWidth, designedHeight));
    // The window manager's last exposures of the resized window may come after the size holds: the picture is read
    // until it is the one before, for a while.
    RgbImage restored;
    SettleUntil([&] {
        restored = CaptureClientArea(*Form2);
        return restored.Rgb == full.Rgb;
    });
    EXPECT_EQ(area.xposition(), 0);
    EXPECT_EQ(area.yposition(), 0);
    EXPECT_TRUE(PlainFace(restored, restored.Width - 16, 0, 16, 10)) << "a vertical scroll bar after the restore";
    EXPECT_TRUE(PlainFace(restored, 0, restored.Height - 16, 10, 16)) << "a horizontal scroll bar after the restore";
    EXPECT_TRUE(restored.Rgb == full.Rgb) << "the contents are not where they were before: "
                                          << Difference(full, restored);
    // Half-way back, the bars stay and what the window shows ends where the contents end.
    ASSERT_TRUE(ResizeClient(*Form2, 300, 150));
    scrollToEnds();
    ASSERT_GT(area.yposition(), 0) << "scrolled to the bottom at 300x150";
    ASSERT_TRUE(ResizeClient(*Form2, designedWidth, designedHeight - 40));
    EXPECT_EQ(area.xposition(), 0);
    EXPECT_GT(area.yposition(), 0) << "the area is " << area.w() << "x" << area.h() << ", the window "
                                   << WindowOf(*Form2).w() << "x" << WindowOf(*Form2).h() << ", designed "
                                   << designedWidth << "x" << designedHeight;
    EXPECT_LE(area.yposition(), 40 + Fl::scrollbar_size());
    EXPECT_TRUE(ResizeClient(*Form2, designedWidth, designedHeight));
}

} // namespace
