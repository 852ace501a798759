// The window tests written once for every backend: the board window as the program makes it, driven by keys and read
// back through the backend's window probe (tests/support/window_probe.h): first focus, the tab order, the fields'
// selection and capitals, the buttons' keys, geometry, stacking and colours. The same program runs on FLTK under Xvfb,
// on Win32 under Wine and on the web in headless chromium; what only one backend has stays in its own suite
// (tests/gui/, tests/win32/, tests/web/).

#include "board/unit1.h"
#include "check/board_model.h"
#include "platform/ui/application.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "tests/gui/board_layout.h"
#include "tests/support/board_environment.h"
#include "tests/support/window_probe.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// This pointer exists so that the registration runs during static initialisation, before main
// starts the tests. GoogleTest takes ownership of the environment object, so nothing here deletes
// it.
const auto* const environment
    = ::testing::AddGlobalTestEnvironment(new BoardEnvironment([](TForm& board) { ShowAndSettle(board); }));

unsigned Pixel(const RgbImage& image, int x, int y)
{
    // Rows lie one after another, three bytes to a pixel; in a picture 141 wide, (2, 2) starts at
    // byte (2 * 141 + 2) * 3 = 852. The factors are widened first so that the product is not
    // computed in int.
    const auto i
        = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 3;
    // Packs the bytes as 0xRRGGBB, the form the colour test compares with. An index past the
    // buffer makes at() throw, but an x beyond the width with rows still below reads from the next
    // row.
    return (unsigned { image.Rgb.at(i) } << 16) | (unsigned { image.Rgb.at(i + 1) } << 8) | image.Rgb.at(i + 2);
}

void Settle()
{
    // Handling one message can queue another, so a single pass may not be enough; the fixed count
    // keeps the number of passes bounded.
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

TImage& Marker(Layer layer, int ring)
{
    return *ControlAs<TImage>(Form1->FindComponent(MarkerControlName(layer, ring)));
}

std::vector<TEdit*> AllFields()
{
    return { Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit7,
        Form1->Edit8 };
}

// The order Tab walks from the check button on.
std::vector<TControl*> TabOrderAfterButton1()
{
    // Button1 stands last because a full walk ends where it began. The backward walk relies on
    // this when it skips the first reverse entry.
    return { Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit7,
        Form1->Edit8, Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button1 };
}

void Focus(TControl& control)
{
    // Messages are pumped after the request so that the focus change is handled before a test
    // presses a key or reads the focus.
    control.SetFocus();
    Settle();
}

const char* KeyName(ProbeKey key)
{
    switch (key) {
    case ProbeKey::Tab:
        return "Tab";
    case ProbeKey::ShiftTab:
        return "Shift+Tab";
    case ProbeKey::Enter:
        return "Enter";
    case ProbeKey::KeypadEnter:
        return "keypad Enter";
    case ProbeKey::Space:
        return "Space";
    case ProbeKey::Escape:
        return "Esc";
    case ProbeKey::Left:
        return "Left";
    case ProbeKey::Up:
        return "Up";
    case ProbeKey::Right:
        return "Right";
    case ProbeKey::Down:
        return "Down";
    }
    // Reached only for a value without a case above; the names serve as labels in failure
    // messages.
    return "?";
}

// Every test of the keyboard starts from an empty board with no error reported.
class BoardKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown fails the test if this list has entries, so errors left by earlier tests must
        // go before the board is touched.
        BoardEnvironment::Errors().clear();
        for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
            for (int ring = 0; ring < RingSize; ++ring)
                Marker(layer, ring).SetVisible(false);
        // The tests share one form, so text typed by one would otherwise still be there in the
        // next.
        for (TEdit* field : AllFields())
            field->SetText("");
        Settle();
    }
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    void TearDown() override { EXPECT_TRUE(BoardEnvironment::Errors().empty()) << BoardEnvironment::Errors().front(); }
};

// Must stay the first test: the window activated for the first time, with no control focused yet.
TEST_F(BoardKeyboard, TheFirstActivationFocusesTheCheckButton)
{
    // No control is focused by hand beforehand, since that would decide the result this test is
    // meant to observe.
    ActivateWindow(*Form1);
    EXPECT_EQ(FocusedControl(*Form1), Form1->Button1);
    EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
}

TEST_F(BoardKeyboard, TabAndShiftTabWalkTheTabOrderAndWrapAroundBothWays)
{
    Focus(*Form1->Button1);
    // The walk is meaningful only from this starting point, so a wrong focus ends the test here
    // instead of failing at each step.
    ASSERT_EQ(FocusedControl(*Form1), Form1->Button1);
    const std::vector<TControl*> order = TabOrderAfterButton1();
    // Twelve presses visit the eight fields and the other three buttons, then wrap to Button1.
    // Each step compares the focus seen by the probe and the form's own ActiveControl, which must
    // agree.
    for (TControl* control : order) {
        PressKey(*Form1, ProbeKey::Tab);
        EXPECT_EQ(FocusedControl(*Form1), control) << "Tab to " << control->Name();
        EXPECT_EQ(Form1->ActiveControl(), control) << "Tab to " << control->Name();
    }
    // Back from the check button: Button4 first, Edit1 last but one, then round to the check button again.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        PressKey(*Form1, ProbeKey::ShiftTab);
        EXPECT_EQ(FocusedControl(*Form1), *it) << "Shift+Tab to " << (*it)->Name();
        EXPECT_EQ(Form1->ActiveControl(), *it) << "Shift+Tab to " << (*it)->Name();
    }
    // The loop stopped at Edit1, the first entry of the order, so one more step back has to wrap
    // round to Button1.
    PressKey(*Form1, ProbeKey::ShiftTab);
    EXPECT_EQ(FocusedControl(*Form1), Form1->Button1) << "Shift+Tab from Edit1";
}

TEST_F(BoardKeyboard, TabIntoAFieldSelectsItsWholeTextSoTypingReplacesIt)
{
    // The text is set while the focus is still to be moved, so that Tab enters a field which
    // already has something to select.
    Form1->Edit1->SetText("12");
    Focus(*Form1->Button1);
    PressKey(*Form1, ProbeKey::Tab);
    ASSERT_EQ(FocusedControl(*Form1), Form1->Edit1);
    // Start 0 and end 2 cover both characters of "12"; typing "7" then leaves "7" and not "127".
    EXPECT_EQ(SelectedText(*Form1->Edit1), (TextSelection { 0, 2 }));
    TypeText(*Form1, "7");
    EXPECT_EQ(Form1->Edit1->Text(), "7");
    EXPECT_EQ(ControlText(*Form1->Edit1), "7");
}

TEST_F(BoardKeyboard, TypedLettersBecomeCapitals)
{
    struct Case {
        const char* Typed;
        const char* Shown;
    };
    // The cases go beyond ASCII: "ÿ" is in Latin-1 but its capital is not, while "ß" and "µ" must
    // stay as typed. In "1,5e" only the letter changes.
    for (const Case& c : { Case { "abc", "ABC" }, Case { "çã", "ÇÃ" }, Case { "éõü", "ÉÕÜ" }, Case { "ÿ", "Ÿ" },
             Case { "ßµ", "ßµ" }, Case { "1,5e", "1,5E" } }) {
        SCOPED_TRACE(c.Typed);
        // Every case reuses this field, so the text of the previous one has to be removed first.
        Form1->Edit3->SetText("");
        Focus(*Form1->Edit3);
        TypeText(*Form1, c.Typed);
        EXPECT_EQ(Form1->Edit3->Text(), c.Shown);
        EXPECT_EQ(ControlText(*Form1->Edit3), c.Shown);
    }
}

TEST_F(BoardKeyboard, SpaceAndEnterPressTheFocusedButton)
{
    for (ProbeKey key : { ProbeKey::Space, ProbeKey::Enter, ProbeKey::KeypadEnter }) {
        SCOPED_TRACE(KeyName(key));
        // The marker and the text are set again for each key, so their disappearance shows that
        // this very key pressed the button.
        Marker(Layer::Blue, 0).SetVisible(true);
        Form1->Edit1->SetText("4");
        Focus(*Form1->Button2); // REINICIAR
        PressKey(*Form1, key);
        EXPECT_FALSE(Marker(Layer::Blue, 0).Visible());
        EXPECT_EQ(Form1->Edit1->Text(), "");
        // Pressing the button must leave the focus on it, even though the fields have been
        // cleared.
        EXPECT_EQ(FocusedControl(*Form1), Form1->Button2);
    }
}

TEST_F(BoardKeyboard, EnterInAFieldPressesNoButton)
{
    for (ProbeKey key : { ProbeKey::Enter, ProbeKey::KeypadEnter }) {
        SCOPED_TRACE(KeyName(key));
        // A marker and two texts are put in place because Button2 would clear them, as the test
        // above shows; finding them unchanged means that Enter did not reach it.
        Marker(Layer::Green, 3).SetVisible(true);
        Form1->Edit1->SetText("7");
        Form1->Edit4->SetText("8");
        Focus(*Form1->Edit4);
        PressKey(*Form1, key);
        EXPECT_EQ(FocusedControl(*Form1), Form1->Edit4);
        EXPECT_EQ(Form1->Edit4->Text(), "8");
        EXPECT_EQ(Form1->Edit1->Text(), "7");
        EXPECT_TRUE(Marker(Layer::Green, 3).Visible());
    }
}

TEST_F(BoardKeyboard, ArrowsOnAButtonMoveTheFocusAlongTheTabOrder)
{
    struct Case {
        TControl* From;
        ProbeKey Key;
        TControl* To;
    };
    // Down and Right step forwards, Up and Left backwards. The steps are not confined to the
    // buttons: back from Button2 leads to Edit8, and back from Button1 wraps to Button4.
    for (const Case& c : { Case { Form1->Button2, ProbeKey::Down, Form1->Button3 },
             Case { Form1->Button2, ProbeKey::Right, Form1->Button3 },
             Case { Form1->Button3, ProbeKey::Up, Form1->Button2 }, Case { Form1->Button2, ProbeKey::Up, Form1->Edit8 },
             Case { Form1->Button2, ProbeKey::Left, Form1->Edit8 },
             Case { Form1->Button1, ProbeKey::Down, Form1->Edit1 },
             Case { Form1->Button1, ProbeKey::Up, Form1->Button4 } }) {
        SCOPED_TRACE(c.From->Name() + " " + KeyName(c.Key));
        Focus(*c.From);
        PressKey(*Form1, c.Key);
        EXPECT_EQ(FocusedControl(*Form1), c.To);
        EXPECT_EQ(Form1->ActiveControl(), c.To);
    }
}

// A player typing in a field who goes to another program's window and back finds the focus in that field, with its
// caret where it was (the next digit goes after the others, nothing is selected); the board heard once that it was
// left and once that it became active again.
TEST_F(BoardKeyboard, BackFromAnotherWindowTheFocusIsInTheFieldThatHadIt)
{
    int activations = 0, deactivations = 0;
    Form1->OnActivate = [&activations] { ++activations; };
    Form1->OnDeactivate = [&deactivations] { ++deactivations; };
    ActivateWindow(*Form1);
    activations = 0;
    Focus(*Form1->Edit3);
    TypeText(*Form1, "4");
    ActivateAnotherWindow(*Form1);
    EXPECT_FALSE(Form1->Active());
    EXPECT_EQ(FocusedControl(*Form1), nullptr);
    ActivateWindow(*Form1);
    CloseAnotherWindow();
    EXPECT_TRUE(Form1->Active());
    EXPECT_EQ(FocusedControl(*Form1), Form1->Edit3) << "not back in the field the player was typing in";
    EXPECT_EQ(Form1->ActiveControl(), Form1->Edit3);
    TypeText(*Form1, "2");
    EXPECT_EQ(Form1->Edit3->Text(), "42") << "the caret did not stay at the end of the text";
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(deactivations, 1);
    Form1->OnActivate = nullptr;
    Form1->OnDeactivate = nullptr;
}

// Tab through the whole tab order and the arrows from a button move the focus inside the window: the board stays
// the active window all along, and never hears that it was left.
TEST_F(BoardKeyboard, FocusMovingInsideTheBoardIsNoDeactivation)
{
    ActivateWindow(*Form1);
    int activations = 0, deactivations = 0;
    Form1->OnActivate = [&activations] { ++activations; };
    Form1->OnDeactivate = [&deactivations] { ++deactivations; };
    Focus(*Form1->Button1);
    for (std::size_t i = 0; i < TabOrderAfterButton1().size(); ++i)
        PressKey(*Form1, ProbeKey::Tab);
    PressKey(*Form1, ProbeKey::ShiftTab);
    PressKey(*Form1, ProbeKey::Down);
    EXPECT_TRUE(Form1->Active());
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(deactivations, 0);
    Form1->OnActivate = nullptr;
    Form1->OnDeactivate = nullptr;
}

TEST_F(BoardKeyboard, EscKeepsTheBoardWindowOpen)
{
    Focus(*Form1->Button1);
    PressKey(*Form1, ProbeKey::Escape);
    EXPECT_EQ(CaptureClientArea(*Form1).Width, 141) << "the window is still on the screen";
    // Visibility and termination are checked separately, as a window could be hidden while the
    // application keeps running.
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(FocusedControl(*Form1), Form1->Button1);
}

TEST(BoardWindowOnEveryBackend, EveryControlIsWhereTheLayoutPutsIt)
{
    const RgbImage client = CaptureClientArea(*Form1);
    EXPECT_EQ(client.Width, 141);
    EXPECT_EQ(client.Height, 258);
    std::vector<Expected> layout = ExpectedLayout();
    // The loop below checks only what the list holds, so the count guards against a shortened list
    // passing unnoticed.
    ASSERT_EQ(layout.size(), 61u);
    for (const Expected& expected : layout) {
        SCOPED_TRACE(expected.Name);
        TControl* control = Form1->FindComponent(expected.Name);
        // Both checks below use the pointer, so a missing control must end the test here.
        ASSERT_NE(control, nullptr);
        // The position is compared twice: as the control object reports it and as the probe finds
        // it in the backend.
        EXPECT_EQ(control->BoundsRect(), expected.Bounds);
        EXPECT_EQ(ControlBounds(*control), expected.Bounds);
    }
}

TEST(BoardWindowOnEveryBackend, PicturesStackRedGreenCentreBlueUnderFieldsAndButtons)
{
    // A greater index means nearer the front, which is why each later picture must exceed the one
    // before.
    auto depth = [](std::string_view name) { return StackingIndex(*Form1->FindComponent(name)); };
    // Starting at -1 lets the first picture have index 0. The value carries over between layers,
    // so the first green marker must also lie above the last red one.
    int previous = -1;
    for (Layer layer : { Layer::Red, Layer::Green })
        for (int ring = 0; ring < RingSize; ++ring) {
            int d = depth(MarkerControlName(layer, ring));
            EXPECT_GT(d, previous) << MarkerControlName(layer, ring);
            previous = d;
        }
    EXPECT_GT(depth("Image33"), previous);
    previous = depth("Image33");
    for (int ring = 0; ring < RingSize; ++ring) {
        int d = depth(MarkerControlName(Layer::Blue, ring));
        EXPECT_GT(d, previous) << MarkerControlName(Layer::Blue, ring);
        previous = d;
    }
    // Here previous stays at the last blue marker: each field and button must lie above all the
    // pictures, but their order among themselves is left open.
    for (const char* name : { "Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
             "Button2", "Button3", "Button4" })
        EXPECT_GT(depth(name), previous) << name;
}

TEST(BoardWindowOnEveryBackend, TheClassicGreyBoardWithWhiteFieldsIsOnTheScreen)
{
    const RgbImage image = CaptureClientArea(*Form1);
    // The sizes are asserted first because the sample points below, such as the last pixel at
    // (140, 257), depend on them.
    ASSERT_EQ(image.Width, 141);
    ASSERT_EQ(image.Height, 258);
    for (auto [x, y] : { std::pair { 2, 2 }, std::pair { 140, 257 }, std::pair { 55, 130 } })
        EXPECT_EQ(Pixel(image, x, y), 0xC0C0C0u) << "the button face of the classic scheme at " << x << "," << y;
    // The middle of the field is sampled, away from its border.
    for (const TEdit* field : { Form1->Edit1, Form1->Edit8 })
        EXPECT_EQ(Pixel(image, field->Left() + field->Width() / 2, field->Top() + field->Height() / 2), 0xFFFFFFu)
            << field->Name();
}

} // namespace
