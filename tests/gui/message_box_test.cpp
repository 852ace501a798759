// The message box and the error box: modal, captioned with the application title, centred on the screen, the text
// wrapped at about half the screen width, one OK that Enter, Esc, a click and the close box all press, the stop icon
// only on the error box. Each box is inspected and dismissed from inside its own loop.

// GoogleTest before FLTK's drawing header, which brings the X11 headers and their macros (None, Bool).
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "tests/gui/gui_test_support.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <functional>
#include <string>

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// What a box looked like while it was open.
struct Seen {
    bool Open = false;
    std::string Caption;
    std::string IconName;
    bool Modal = false;
    int X = 0, Y = 0, W = 0, H = 0;
    unsigned IconPixel = 0;
};

// Runs `open` (which shows a box and returns when it is dismissed); while the box is open, records it and then
// dismisses it with `dismiss`.
Seen WhileOpen(const std::function<void()>& open, const std::function<void(Fl_Window&)>& dismiss)
{
    static Seen seen;
    static std::function<void(Fl_Window&)> dismissal;
    seen = Seen {};
    dismissal = dismiss;
    struct Poll {
        static void Run(void*)
        {
            Fl_Window* box = Fl::modal();
            if (!box || !box->visible() || box->damage()) {
                Fl::add_timeout(0.01, Run);
                return;
            }
            seen.Open = true;
            seen.Caption = box->label() ? box->label() : "";
            seen.IconName = box->iconlabel() ? box->iconlabel() : "";
            seen.Modal = box->modal() != 0;
            seen.X = box->x();
            seen.Y = box->y();
            seen.W = box->w();
            seen.H = box->h();
            box->make_current();
            uchar pixel[3] = {};
            // A point of the stop icon's red disc, off its white cross.
            fl_read_image(pixel, 12 + 16, 12 + 5, 1, 1);
            seen.IconPixel = (unsigned(pixel[0]) << 16) | (unsigned(pixel[1]) << 8) | pixel[2];
            // Dismissed from this timer callback, with no other timer pending: the box's loop ends by itself.
            dismissal(*box);
        }
    };
    Deadline deadline("the box to open and then close again");
    Fl::add_timeout(0.0, Poll::Run);
    open();
    return seen;
}

TEST(MessageBox, IsAModalBoxCaptionedWithTheTitleAndCentredOnTheScreen)
{
    Seen seen = WhileOpen(
        [] { ShowMessage("PARABÉNS VOCÊ ACABA DE GANHAR."); }, [](Fl_Window& box) { PressKey(box, FL_Enter, "\r"); });
    ASSERT_TRUE(seen.Open);
    EXPECT_EQ(seen.Caption, "KTR - GAME ZELTA");
    EXPECT_EQ(seen.IconName, "KTR - GAME ZELTA");
    EXPECT_TRUE(seen.Modal);
    // No window manager: no frame, so the window itself is centred.
    EXPECT_EQ(seen.X, (Fl::w() - seen.W) / 2);
    EXPECT_EQ(seen.Y, (Fl::h() - seen.H) / 2);
    // No icon on the message box: the place of the error box's icon is the box's grey.
    EXPECT_EQ(seen.IconPixel, 0xC0C0C0u);
    EXPECT_EQ(Fl::modal(), nullptr);
}

// A click of a mouse button (1 the primary one, 2 the middle one, 3 the secondary one) in the middle of the box's OK
// button (its last child), as FLTK delivers one.
void ClickOnOk(Fl_Window& box, int button = 1)
{
    Fl_Widget& ok = *box.child(box.children() - 1);
    Fl::e_x = ok.x() + ok.w() / 2;
    Fl::e_y = ok.y() + ok.h() / 2;
    Fl::e_x_root = Fl::e_x + box.x();
    Fl::e_y_root = Fl::e_y + box.y();
    Fl::e_keysym = FL_Button + button;
    Fl::e_state = FL_BUTTON(button);
    Fl::e_clicks = 0;
    Fl::handle(FL_PUSH, &box);
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, &box);
}

TEST(MessageBox, EnterEscAClickAndTheCloseBoxEachDismissIt)
{
    struct Case {
        const char* Name;
        std::function<void(Fl_Window&)> Dismiss;
    };
    for (const Case& c : {
             Case { "Enter", [](Fl_Window& box) { PressKey(box, FL_Enter, "\r"); } },
             Case { "Space on OK", [](Fl_Window& box) { PressKey(box, ' ', " "); } },
             Case { "Esc", [](Fl_Window& box) { PressKey(box, FL_Escape, "\033"); } },
             Case { "a click on OK", [](Fl_Window& box) { ClickOnOk(box); } },
             Case { "close box",
                 [](Fl_Window& box) {
                     Fl::e_number = FL_CLOSE;
                     box.do_callback();
                 } },
         }) {
        Seen seen = WhileOpen([] { ShowMessage("TESTE."); }, c.Dismiss);
        EXPECT_TRUE(seen.Open) << c.Name;
        EXPECT_EQ(Fl::modal(), nullptr) << c.Name;
    }
}

TEST(MessageBox, OnlyThePrimaryMouseButtonPressesOk)
{
    static bool openAfterOtherButtons = false;
    Seen seen = WhileOpen([] { ShowMessage("TESTE."); },
        [](Fl_Window& box) {
            ClickOnOk(box, 2);
            ClickOnOk(box, 3);
            openAfterOtherButtons = box.shown() && Fl::modal() == &box;
            ClickOnOk(box, 1);
        });
    EXPECT_TRUE(seen.Open);
    EXPECT_TRUE(openAfterOtherButtons);
    EXPECT_EQ(Fl::modal(), nullptr);
}

TEST(MessageBox, ALongTextIsWrappedAtAboutHalfTheScreenWidth)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "PALAVRA ";
    text += "FIM.";
    Seen seen = WhileOpen([&text] { ShowMessage(text); }, [](Fl_Window& box) { PressKey(box, FL_Enter, "\r"); });
    ASSERT_TRUE(seen.Open);
    EXPECT_LE(seen.W, Fl::w() / 2 + 60);
    EXPECT_GE(seen.W, Fl::w() / 2 - 60);
    EXPECT_GT(seen.H, 80) << "the text takes several lines";
}

TEST(ErrorBox, CarriesTheStopIconAndTheTitle)
{
    Seen seen = WhileOpen(
        [] { ShowErrorBox("Floating point overflow."); }, [](Fl_Window& box) { PressKey(box, FL_Escape, "\033"); });
    ASSERT_TRUE(seen.Open);
    EXPECT_EQ(seen.Caption, "KTR - GAME ZELTA");
    EXPECT_TRUE(seen.Modal);
    EXPECT_EQ(seen.IconPixel, 0xFF0000u) << "the red disc of the stop icon";
}

} // namespace
