// The component layer against a backend of the test's own that records every call: components keep their state
// and push each change to their peer, replay it all when the peer is made, and hear back the player's changes; the
// window is scaled by the text height; closing, the guard and the lowering of stay-on-top windows around a box.

#include "board/unit1.h"
#include "info/unit2.h"
#include "info/unit3.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/description_reader.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/unit/recording_application.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class TSmallForm : public TForm {
public:
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TImage* Image1 = nullptr;
    int Clicks = 0;

    using TForm::TForm;

    void Button1Click() { ++Clicks; }
    void Button2Click() { throw EConvertError("NÃO É UM NÚMERO"); }

    const char* ClassName() const override { return "TSmallForm"; }
    const char* DescriptionName() const override { return "small.dfm"; }
    const FormBindings& Bindings() const override
    {
        static const FormBindings bindings {
            { BIND_CONTROL(TSmallForm, Edit1), BIND_CONTROL(TSmallForm, Button1), BIND_CONTROL(TSmallForm, Button2),
                BIND_CONTROL(TSmallForm, Image1) },
            { BIND_HANDLER(TSmallForm, Button1Click), BIND_HANDLER(TSmallForm, Button2Click) },
        };
        return bindings;
    }
};

// Creation order Image1, Button2, Edit1, Button1; tab order Button1, Edit1, Button2.
const char* const SmallDescription = R"(object Small: TSmallForm
  Caption = 'Pequena'
  ClientWidth = 130
  ClientHeight = 65
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Button2: TButton
    Left = 10
    Top = 40
    Width = 52
    Height = 13
    Caption = 'DOIS'
    TabOrder = 2
    OnClick = Button2Click
  end
  object Edit1: TEdit
    Left = 26
    Top = 0
    Width = 39
    Height = 21
    CharCase = ecUpperCase
    Ctl3D = False
    Font.Style = [fsBold]
    TabOrder = 1
  end
  object Button1: TButton
    Left = 65
    Top = 40
    Width = 52
    Height = 13
    Caption = 'UM'
    TabOrder = 0
    OnClick = Button1Click
  end
end
)";

class ComponentLayer : public RecordingApplicationTest {
protected:
    // Creates the form as CreateForm does, from the text above.
    TSmallForm& Create(int dpi = 96)
    {
        widgets_->Dpi = dpi;
        form_ = std::make_unique<TSmallForm>(*widgets_);
        ReadFormDescription(*form_, SmallDescription, "small.dfm");
        form_->CreatePeer();
        return *form_;
    }

    std::unique_ptr<TSmallForm> form_;
};

TEST_F(ComponentLayer, APeerGetsTheWholeStateWhenItIsMade)
{
    Create();
    ASSERT_EQ(widgets_->Controls.size(), 4u);
    // control1 is Image1, control2 Button2, control3 Edit1, control4 Button1: creation order.
    for (const char* line : { "control1 bounds 0,0,21x21", "control1 picture 11x11 centred", "control1 visible no",
             "control2 bounds 10,40,52x13", "control2 text 'DOIS'", "control2 font MS Sans Serif 11",
             "control3 text ''", "control3 uppercase yes", "control3 ctl3d no", "control3 font MS Sans Serif 11 bold",
             "control4 text 'UM'", "form caption 'Pequena'", "form client 130x65" })
        EXPECT_TRUE(log_.Has(line)) << line;
    // The field's height follows its font: text height 13 plus 6.
    EXPECT_TRUE(log_.Has("control3 bounds 26,0,39x19"));
    EXPECT_EQ(form_->Edit1->Height(), 19);
}

// The rules of the keys and the focus, as every backend gets them from the form. The tab order is Button1
// (control4), Edit1 (control3), Button2 (control2): TabOrder, not creation order; Image1 is not in it.
class FormRules : public ComponentLayer {
protected:
    void SetUp() override
    {
        ComponentLayer::SetUp();
        Create();
        log_.Lines.clear();
    }
    FormEvents& Events() { return widgets_->Forms.at(0)->Events(); }
    // A key as a backend reports it: the form is asked whether it takes it and, when it does, acts on it under the
    // guard. Whether the form took it.
    bool Key(TNavigationKey key, bool shift = false)
    {
        const bool wanted = Events().KeyWanted(key, shift);
        if (wanted)
            widgets_->Event([&] { Events().KeyPressed(key, shift); });
        return wanted;
    }
    // The names of the peers given the focus since the last call, "back" after those given it back on an
    // activation.
    std::vector<std::string> Focused()
    {
        std::vector<std::string> names;
        auto ends = [](const std::string& line, const std::string& end) {
            return line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
        };
        for (const std::string& line : log_.Lines)
            if (ends(line, " focus"))
                names.push_back(line.substr(0, line.size() - 6));
            else if (ends(line, " focus back"))
                names.push_back(line.substr(0, line.size() - 11) + " back");
        log_.Lines.clear();
        return names;
    }
};

TEST_F(FormRules, TabWalksTheTabOrderRoundBothWaysPastHiddenAndDisabledControls)
{
    bool given = false;
    widgets_->Event([&] { given = Events().FocusWanted(); });
    EXPECT_TRUE(given);
    EXPECT_EQ(Focused(), (std::vector<std::string> { "control4" })) << "the first focus goes to TabOrder 0";
    EXPECT_EQ(form_->ActiveControl(), form_->Button1);
    for (const char* expected : { "control3", "control2", "control4" }) {
        EXPECT_TRUE(Key(TNavigationKey::Tab));
        EXPECT_EQ(Focused(), (std::vector<std::string> { expected }));
    }
    EXPECT_TRUE(Key(TNavigationKey::Tab, true));
    EXPECT_EQ(Focused(), (std::vector<std::string> { "control2" }))
        << "Shift+Tab from the first goes round to the last";
    form_->Edit1->SetVisible(false);
    form_->Button1->SetEnabled(false);
    log_.Lines.clear();
    EXPECT_TRUE(Key(TNavigationKey::Tab));
    EXPECT_EQ(Focused(), (std::vector<std::string> { "control2" })) << "the only control left keeps the focus";
    form_->Button1->SetEnabled(true);
    form_->Button2->SetEnabled(false);
    log_.Lines.clear();
    widgets_->Event([&] { given = Events().FocusWanted(); });
    EXPECT_EQ(Focused(), (std::vector<std::string> { "control4" })) << "the first focus skips them too";
}

TEST_F(FormRules, AnActivatedWindowGivesTheFocusBackToTheControlThatHadIt)
{
    struct Case {
        const char* Had; // the control focused before the window was left, nullptr for none
        std::vector<std::string> Focused;
    };
    for (const Case& c : { Case { nullptr, { "control4" } }, Case { "Edit1", { "control3 back" } },
             Case { "Button2", { "control2 back" } } }) {
        SCOPED_TRACE(c.Had ? c.Had : "none");
        form_->SetActiveControl(nullptr);
        if (c.Had)
            form_->FindComponent(c.Had)->SetFocus();
        widgets_->Event([&] { Events().Deactivated(); });
        EXPECT_FALSE(form_->Active());
        log_.Lines.clear();
        widgets_->Event([&] { Events().Activated(); });
        EXPECT_TRUE(form_->Active());
        EXPECT_EQ(Focused(), c.Focused) << "a field given the focus back keeps its caret (no whole-text selection)";
    }
    // A control that can no longer take the focus leaves it to the first of the tab order; a window none of whose
    // controls can take it is active all the same.
    form_->Edit1->SetFocus();
    form_->Edit1->SetVisible(false);
    log_.Lines.clear();
    widgets_->Event([&] { Events().Activated(); });
    EXPECT_EQ(Focused(), (std::vector<std::string> { "control4" }));
    for (TControl* control : { static_cast<TControl*>(form_->Button1), static_cast<TControl*>(form_->Button2) })
        control->SetEnabled(false);
    widgets_->Event([&] { Events().Deactivated(); });
    log_.Lines.clear();
    widgets_->Event([&] { Events().Activated(); });
    EXPECT_TRUE(form_->Active());
    EXPECT_TRUE(Focused().empty());
}

TEST_F(FormRules, EnterPressesOnlyTheFocusedButtonAndAFieldSwallowsIt)
{
    EXPECT_FALSE(Key(TNavigationKey::Enter)) << "nothing has the focus";
    form_->Button1->SetFocus();
    EXPECT_TRUE(Key(TNavigationKey::Enter));
    EXPECT_EQ(form_->Clicks, 1);
    EXPECT_TRUE(Key(TNavigationKey::Enter, true)) << "Shift+Enter on a button is the window's, and no press";
    EXPECT_EQ(form_->Clicks, 1);
    form_->Edit1->SetFocus();
    EXPECT_TRUE(Key(TNavigationKey::Enter)) << "a one-line field does nothing with Enter, and keeps it";
    EXPECT_EQ(form_->Clicks, 1);
    // The error of the other button's handler goes to the error box through the guard; the key was the window's all
    // the same, and goes no further.
    form_->Button2->SetFocus();
    log_.Lines.clear();
    EXPECT_TRUE(Key(TNavigationKey::Enter));
    EXPECT_EQ(log_.Lines, (std::vector<std::string> { "error box 'NÃO É UM NÚMERO'" }));
}

TEST_F(FormRules, ArrowsMoveTheFocusFromAButtonOnlyAndEscDoesNothing)
{
    struct Case {
        TNavigationKey Key;
        const char* From;
        std::vector<std::string> Focused;
    };
    for (const Case& c : { Case { TNavigationKey::Right, "Button1", { "control3" } },
             Case { TNavigationKey::Down, "Button1", { "control3" } },
             Case { TNavigationKey::Left, "Button1", { "control2" } },
             Case { TNavigationKey::Up, "Button2", { "control3" } }, Case { TNavigationKey::Left, "Edit1", {} },
             Case { TNavigationKey::Down, "Edit1", {} } }) {
        TControl* from = form_->FindComponent(c.From);
        from->SetFocus();
        log_.Lines.clear();
        SCOPED_TRACE(c.From);
        EXPECT_EQ(Key(c.Key), !c.Focused.empty()) << "a field keeps its arrows for the caret";
        EXPECT_EQ(Focused(), c.Focused);
    }
    form_->Button1->SetFocus();
    log_.Lines.clear();
    EXPECT_TRUE(Key(TNavigationKey::Escape));
    EXPECT_TRUE(log_.Lines.empty()) << "Esc neither closes the window nor presses a button";
    EXPECT_EQ(form_->Clicks, 0);
}

TEST_F(FormRules, ASettingsChangeReReadsTheFormatSettings)
{
    const char before = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = '#';
    widgets_->Guard->SettingsChanged();
    EXPECT_NE(FormatSettings.DecimalSeparator, '#');
    FormatSettings.DecimalSeparator = before;
}

TEST_F(ComponentLayer, ChangesArePushedAndReadBackWithoutAskingThePeer)
{
    Create();
    log_.Lines.clear();
    form_->Image1->SetVisible(true);
    form_->Edit1->SetText("42");
    form_->Button1->SetCaption("TRÊS");
    EXPECT_EQ(log_.Lines,
        (std::vector<std::string> { "control1 visible yes", "control3 text '42'", "control4 text 'TRÊS'" }));
    EXPECT_TRUE(form_->Image1->Visible());
    EXPECT_EQ(form_->Edit1->Text(), "42");
}

TEST_F(ComponentLayer, ThePlayersTypingComesBackAsTheFieldsText)
{
    Create();
    FakeControl* edit = widgets_->Controls.at(2);
    log_.Lines.clear();
    widgets_->Event([edit] { edit->Events().TextChangedByUser("7"); });
    EXPECT_EQ(form_->Edit1->Text(), "7");
    EXPECT_TRUE(log_.Lines.empty()) << "the text the peer reported is not pushed back to it";
    widgets_->Event([edit] { edit->Events().FocusEntered(); });
    EXPECT_EQ(form_->ActiveControl(), form_->Edit1);
}

TEST_F(ComponentLayer, AWindowIsScaledByItsTextHeightOver13)
{
    // 144 dpi: the 11-pixel font is 16 pixels on the screen, its text height 18, so everything grows by 18/13.
    Create(144);
    EXPECT_TRUE(log_.Has("form client 180x90"));
    EXPECT_TRUE(log_.Has("control2 bounds 14,55,72x18"));
    EXPECT_TRUE(log_.Has("control2 font MS Sans Serif 16"));
    EXPECT_EQ(form_->Button2->BoundsRect(), (TRect { 14, 55, 72, 18 }));
    // The picture is not scaled; the field's height follows its font (18 + 6).
    EXPECT_TRUE(log_.Has("control1 picture 11x11 centred"));
    EXPECT_EQ(form_->Edit1->Height(), 24);
}

TEST_F(ComponentLayer, AClickRunsTheBoundHandlerAndAnErrorGoesToTheErrorBox)
{
    Create();
    FakeControl* button1 = widgets_->Controls.at(3);
    FakeControl* button2 = widgets_->Controls.at(1);
    widgets_->Event([button1] { button1->Events().Clicked(); });
    EXPECT_EQ(form_->Clicks, 1);
    log_.Lines.clear();
    widgets_->Event([button2] { button2->Events().Clicked(); });
    EXPECT_EQ(log_.Lines, (std::vector<std::string> { "error box 'NÃO É UM NÚMERO'" }));
    // The program goes on: the next click is handled.
    widgets_->Event([button1] { button1->Events().Clicked(); });
    EXPECT_EQ(form_->Clicks, 2);
}

TEST_F(ComponentLayer, StayOnTopWindowsGoDownWhileABoxIsOpen)
{
    // The application lowers the windows it created: the board window, made stay-on-top for the test.
    Application->CreateForm(Form1);
    Form1->SetFormStyle(TFormStyle::fsStayOnTop);
    log_.Lines.clear();
    Application->ShowBox(MessageBoxKind::Message, "OLÁ");
    EXPECT_EQ(
        log_.Lines, (std::vector<std::string> { "form stay on top no", "message box 'OLÁ'", "form stay on top yes" }));
}

TEST_F(ComponentLayer, ShowingAShownWindowOnlyBringsItToTheFront)
{
    TSmallForm& form = Create();
    log_.Lines.clear();
    form.Show();
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_EQ(log_.Lines, (std::vector<std::string> { "form show", "form front", "form hide", "form show" }));
}

// Where the backend builds hidden windows late (a page), the windows after the main one get their peers when they
// are first shown or when the backend says the program is idle, whichever comes first, with the same calls as when
// they are built at once; the main window is built at once.
TEST_F(ComponentLayer, HiddenWindowsBuiltLateGetTheCallsTheyGetAtOnce)
{
    const auto build = [this](bool late) {
        TearDown();
        log_.Lines.clear();
        SetUp();
        widgets_->LateWindows = late;
        Application->CreateForm(Form1);
        EXPECT_TRUE(Form1->HasPeer());
        // The calls made while each of the other two windows is created.
        std::vector<std::vector<std::string>> traces;
        log_.Lines.clear();
        Application->CreateForm(Form2);
        traces.push_back(log_.Lines);
        log_.Lines.clear();
        Application->CreateForm(Form3);
        traces.push_back(log_.Lines);
        return traces;
    };
    const std::vector<std::vector<std::string>> atOnce = build(false);
    ASSERT_FALSE(atOnce[0].empty());
    ASSERT_FALSE(atOnce[1].empty());

    // Idle builds both, in creation order.
    EXPECT_EQ(build(true), (std::vector<std::vector<std::string>> { {}, {} }));
    EXPECT_FALSE(Form2->HasPeer());
    EXPECT_FALSE(Form3->HasPeer());
    log_.Lines.clear();
    widgets_->Guard->Idle();
    std::vector<std::string> both = atOnce[0];
    both.insert(both.end(), atOnce[1].begin(), atOnce[1].end());
    EXPECT_EQ(log_.Lines, both);
    log_.Lines.clear();
    widgets_->Guard->Idle();
    EXPECT_TRUE(log_.Lines.empty());

    // Shown first: built then, and shown as a window built at once is; idle builds the other one only. The recording
    // backend numbers controls in the order it makes them, which is another order here.
    const auto unnumbered = [](std::vector<std::string> lines) {
        for (std::string& line : lines)
            line = std::regex_replace(line, std::regex("^control[0-9]+ "), "control ");
        return lines;
    };
    build(true);
    log_.Lines.clear();
    Form3->Show();
    std::vector<std::string> shown = atOnce[1];
    shown.insert(shown.end(), { "form centre", "form show" });
    EXPECT_EQ(unnumbered(log_.Lines), unnumbered(shown));
    log_.Lines.clear();
    widgets_->Guard->Idle();
    EXPECT_EQ(unnumbered(log_.Lines), unnumbered(atOnce[0]));
}

// Each control's calls since the log was cleared, by its place in its window (the window's own calls at -1), and
// what they leave each control with: the last value of each setter.
using CallsByPlace = std::map<int, std::vector<std::string>>;
CallsByPlace ByPlace(const Log& log, const FakeWidgetSet& widgets)
{
    CallsByPlace calls;
    const std::regex control("^control([0-9]+) (.*)$");
    for (const std::string& line : log.Lines) {
        std::smatch m;
        if (std::regex_match(line, m, control))
            calls[widgets.Places.at(std::stoul(m[1]) - 1)].push_back(m[2]);
        else
            calls[-1].push_back(line);
    }
    return calls;
}
std::map<int, std::map<std::string, std::string>> EndState(const CallsByPlace& calls)
{
    static const std::vector<std::string> setters { "accessible description", "accessible name", "alignment", "bounds",
        "color", "ctl3d", "enabled", "focus", "font", "picture", "text", "transparent", "uppercase", "visible",
        "wordwrap" };
    std::map<int, std::map<std::string, std::string>> state;
    for (const auto& [place, lines] : calls)
        for (const std::string& line : lines) {
            std::string key = line;
            for (const std::string& setter : setters)
                if (line.compare(0, setter.size(), setter) == 0)
                    key = setter;
            state[place][key] = line.substr(std::min(key.size(), line.size()));
        }
    return state;
}

TEST_F(ComponentLayer, HiddenPicturesBuiltLateGetTheCallsTheyGetAtOnce)
{
    Create();
    const CallsByPlace atOnce = ByPlace(log_, *widgets_);
    ASSERT_EQ(atOnce.at(0).back(), "visible no"); // Image1, hidden, made first

    // Put off: the other controls' calls are the same; the picture's come when the window is idle, made at its
    // place; changes meanwhile are kept for it.
    const auto late = [this] {
        form_.reset();
        log_.Lines.clear();
        widgets_->Controls.clear();
        widgets_->Places.clear();
        widgets_->LatePictures = true;
        Create();
    };
    late();
    EXPECT_FALSE(form_->Image1->HasPeer());
    EXPECT_TRUE(form_->Button1->HasPeer());
    CallsByPlace others = atOnce;
    others.erase(0);
    EXPECT_EQ(ByPlace(log_, *widgets_), others);
    log_.Lines.clear();
    form_->BuildPutOff();
    EXPECT_TRUE(form_->Image1->HasPeer());
    EXPECT_EQ(ByPlace(log_, *widgets_), (CallsByPlace { { 0, atOnce.at(0) } }));
    log_.Lines.clear();
    form_->BuildPutOff();
    EXPECT_TRUE(log_.Lines.empty());

    late();
    form_->Image1->SetBoundsRect({ 1, 2, 3, 4 });
    form_->Image1->SetAccessibleName("bola");
    EXPECT_EQ(ByPlace(log_, *widgets_).count(0), 0u);
    log_.Lines.clear();
    form_->BuildPutOff();
    EXPECT_EQ(EndState(ByPlace(log_, *widgets_))[0]["bounds"], " 1,2,3x4");
    EXPECT_EQ(EndState(ByPlace(log_, *widgets_))[0]["accessible name"], " bola");

    // Shown first: made then, shown, with the state it would have had; idle leaves it alone.
    late();
    log_.Lines.clear();
    form_->Image1->SetVisible(true);
    std::vector<std::string> shown = atOnce.at(0);
    shown.back() = "visible yes";
    EXPECT_EQ(ByPlace(log_, *widgets_), (CallsByPlace { { 0, shown } }));
    log_.Lines.clear();
    form_->BuildPutOff();
    EXPECT_TRUE(log_.Lines.empty());
}

TEST_F(ComponentLayer, TheBoardsHiddenPicturesBuiltLateEndAsIfMadeAtOnce)
{
    const auto build = [this](bool late) {
        TearDown();
        log_.Lines.clear();
        SetUp();
        widgets_->LatePictures = late;
        Application->CreateForm(Form1);
    };
    build(false);
    const CallsByPlace atOnce = ByPlace(log_, *widgets_);

    build(true);
    int putOff = 0;
    for (int i = 0; i < Form1->ControlCount(); ++i)
        if (!Form1->Controls(i).HasPeer()) {
            ++putOff;
            EXPECT_STREQ(Form1->Controls(i).ClassName(), "TImage");
            EXPECT_FALSE(Form1->Controls(i).Visible());
        }
    EXPECT_EQ(putOff, 48); // the markers
    widgets_->Guard->Idle();
    for (int i = 0; i < Form1->ControlCount(); ++i)
        EXPECT_TRUE(Form1->Controls(i).HasPeer()) << Form1->Controls(i).Name();
    // Every control made at its place, each left with the same state; the window's own calls unchanged.
    const CallsByPlace late = ByPlace(log_, *widgets_);
    EXPECT_EQ(EndState(late), EndState(atOnce));
    EXPECT_EQ(late.at(-1), atOnce.at(-1));
    std::vector<int> places = widgets_->Places;
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(places[i], static_cast<int>(i));
}

} // namespace
