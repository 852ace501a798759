// The reader of window descriptions against a tiny test form, on the recording backend: a good description is
// applied and bound; each kind of mistake is an error naming the file and the line; reading makes no peer. Also the
// one guard of the event loop.

#include "app/error_box_text.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/description_reader.h"
#include "platform/ui/form.h"
#include "platform/ui/formats/description_parser.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/unit/recording_application.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Feeds window descriptions to a small test form on the recording backend and checks what the form
// holds, what its peers are told and which error comes out. The form's binding table ties names in
// the text to members and methods, so a case is made by changing one or more lines of a single
// good description. Reading comes first and fills the form; the peers are made in a separate step,
// and only then can a press travel from a fake peer through the guard into a bound handler. The
// last test stands apart and checks how the error box text is ended.
class TTestForm : public TForm {
public:
    // Null until a description is read; the reader sets each bound member to the control of the
    // same name.
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
    int Clicks = 0;

    using TForm::TForm;

    void Button1Click() { ++Clicks; }
    // The two failing handlers throw unrelated kinds of error, one of the component layer and one
    // plain standard exception, because the guard has to stop both.
    void FailWithException() { throw EConvertError("ALGUM CAMPO ESTÁ VAZIO"); }
    void FailWithStandardError() { throw std::runtime_error("out of order"); }

    // Must agree with the class on the first line of the description; a text that says TOtherForm
    // there is refused.
    const char* ClassName() const override { return "TTestForm"; }
    const char* DescriptionName() const override { return "test.dfm"; }
    const FormBindings& Bindings() const override
    {
        // One table serves every form of the class, so its entries name members of the class and
        // not of one object. A control listed here must be present in the description, or reading
        // fails; a handler may be listed without being used, as the two failing ones are in the
        // good description.
        static const FormBindings bindings {
            { BIND_CONTROL(TTestForm, Label1), BIND_CONTROL(TTestForm, Button1) },
            { BIND_HANDLER(TTestForm, Button1Click), BIND_HANDLER(TTestForm, FailWithException),
                BIND_HANDLER(TTestForm, FailWithStandardError) },
        };
        return bindings;
    }
};

const char* const GoodDescription = R"(object TestForm: TTestForm
  Caption = 'Teste de descrição'
  ClientWidth = 200
  ClientHeight = 100
  BorderStyle = bsDialog
  Color = clSilver
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Label1: TLabel
    Left = 8
    Top = 8
    Caption = 'Olá'
    Transparent = True
  end
  object Button1: TButton
    Left = 8
    Top = 40
    Width = 80
    Height = 25
    Caption = 'OK'
    Font.Style = [fsBold]
    TabOrder = 0
    OnClick = Button1Click
  end
end
)";

// The application object on the recording backend.
class DescriptionReader : public RecordingApplicationTest {
protected:
    // Reads the description into a new form and makes its window, as CreateForm does.
    std::unique_ptr<TTestForm> CreateTestForm(const std::string& description)
    {
        auto form = std::make_unique<TTestForm>(*widgets_);
        // When the text is wrong this throws, the form is destroyed on the way out and no peer is
        // made for it.
        ReadFormDescription(*form, description, "test.dfm");
        form->CreatePeer();
        return form;
    }

    // Sends a press of the control's peer, as a toolkit does.
    void Press(TControl& control)
    {
        // The control must already have its peer, so the form has to come from CreateTestForm or
        // have had CreatePeer called.
        FakeControl* peer = widgets_->Fake(control.Peer());
        // The click runs inside Event, as a real one would, so an error thrown by the handler ends
        // at the guard and does not reach the test.
        widgets_->Event([peer] { peer->Events().Clicked(); });
    }
};

TEST_F(DescriptionReader, AppliesAGoodDescriptionAndBindsItsControlsAndHandlers)
{
    auto form = CreateTestForm(GoodDescription);
    EXPECT_EQ(form->Name(), "TestForm");
    EXPECT_EQ(form->Caption(), "Teste de descrição");
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsDialog);
    ASSERT_NE(form->Label1, nullptr);
    ASSERT_NE(form->Button1, nullptr);
    EXPECT_EQ(form->Label1->Caption(), "Olá");
    EXPECT_TRUE(form->Label1->Transparent());
    // The last two numbers are width and height, not right and bottom.
    EXPECT_EQ(form->Button1->BoundsRect(), (TRect { 8, 40, 80, 25 }));
    EXPECT_TRUE(form->Button1->Font().Bold);
    // The button's own lines give only a style; the font name comes down from the form. The style
    // does not spread the other way or sideways, so the label stays plain.
    EXPECT_EQ(form->Button1->Font().Name, "MS Sans Serif");
    EXPECT_FALSE(form->Label1->Font().Bold);
    // The label sized itself to its text: one line of the window font.
    EXPECT_EQ(form->Label1->Height(), 13);
    EXPECT_GT(form->Label1->Width(), 10);
    // Peers are numbered in creation order: Label1 is control1 and Button1 is control2.
    EXPECT_TRUE(log_.Has("control2 bounds 8,40,80x25"));
    // A press of the button comes up from its peer into the bound handler.
    Press(*form->Button1);
    EXPECT_EQ(form->Clicks, 1);
}

TEST_F(DescriptionReader, ReadingMakesNoPeerAndTheWindowComesLater)
{
    TTestForm form(*widgets_);
    ReadFormDescription(form, GoodDescription, "test.dfm");
    // The streamed part is evaluated only when the check fails, that is when there is a first
    // line, so front() is not called on an empty log.
    EXPECT_TRUE(log_.Lines.empty()) << log_.Lines.front();
    EXPECT_FALSE(form.HasPeer());
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_FALSE(form.Button1->HasPeer());
    // Each control keeps the line its object starts on.
    EXPECT_EQ(form.Label1->Line(), 9);
    EXPECT_EQ(form.Button1->Line(), 15);
    form.CreatePeer();
    EXPECT_TRUE(form.Button1->HasPeer());
    EXPECT_TRUE(log_.Has("form caption 'Teste de descrição'"));
}

struct BrokenCase {
    const char* Title;
    std::string Description;
    // The whole expected message, except in the syntax error case, where it is only the file name
    // and colon that the message must begin with.
    std::string Message;
};

// A description with one line changed or added: the good one's lines, with `line` (1-based) replaced by `text`.
std::string WithLine(int line, const std::string& text, const std::string& good = GoodDescription)
{
    std::string result;
    int number = 1;
    std::size_t start = 0;
    // The text must end with a newline. Otherwise find returns npos on the last line, end + 1
    // wraps round to 0 and the loop starts over without end.
    while (start < good.size()) {
        std::size_t end = good.find('\n', start);
        std::string current = good.substr(start, end - start);
        result += (number == line ? text : current) + "\n";
        start = end + 1;
        ++number;
    }
    return result;
}

TEST_F(DescriptionReader, NamesAndIdentifiersIgnoreCaseAsInTheClassicSyntax)
{
    std::string description = WithLine(2, "  caption = 'Teste de descrição'",
        WithLine(
            6, "  color = CLSILVER", WithLine(13, "    transparent = true", WithLine(9, "  object label1: tlabel"))));
    auto form = CreateTestForm(description);
    EXPECT_EQ(form->Caption(), "Teste de descrição");
    EXPECT_EQ(form->Color(), clSilver);
    ASSERT_NE(form->Label1, nullptr);
    EXPECT_TRUE(form->Label1->Transparent());
}

std::vector<BrokenCase> BrokenCases()
{
    return {
        { "unknown class", WithLine(9, "  object Label1: TThing"), "test.dfm:9: unknown class TThing" },
        { "unknown property of a control", WithLine(12, "    Colour = clRed"),
            "test.dfm:12: unknown property Colour of TLabel" },
        { "unknown property of the form", WithLine(6, "  Colour = clSilver"),
            "test.dfm:6: unknown property Colour of TTestForm" },
        { "unknown value", WithLine(5, "  BorderStyle = bsRound"), "test.dfm:5: unknown value bsRound" },
        { "unknown colour", WithLine(6, "  Color = clPurple"), "test.dfm:6: unknown colour clPurple" },
        { "integer expected", WithLine(10, "    Left = 'eight'"), "test.dfm:10: expected an integer, found a string" },
        { "boolean expected", WithLine(13, "    Transparent = Maybe"),
            "test.dfm:13: expected True or False, found Maybe" },
        { "string expected", WithLine(12, "    Caption = Ola"), "test.dfm:12: expected a string, found an identifier" },
        { "font height not negative", WithLine(8, "  Font.Height = 11"),
            "test.dfm:8: Font.Height must be negative (the character height in pixels)" },
        { "unsupported font style", WithLine(21, "    Font.Style = [fsItalic]"),
            "test.dfm:21: unsupported font style fsItalic" },
        { "unknown handler", WithLine(23, "    OnClick = Button9Click"),
            "test.dfm:23: the form has no handler Button9Click" },
        { "member without a control", WithLine(15, "  object Button2: TButton"),
            "test.dfm:1: TTestForm has a member Button1 but the description has no control of that name" },
        { "a property its class does not have", WithLine(15, "  object Button1: TLabel"),
            "test.dfm:23: unknown property OnClick of TLabel" },
        { "control of another class than its member",
            WithLine(9, "  object Label1: TButton", WithLine(13, "    Visible = True")),
            "test.dfm:9: Label1 is a TButton but TTestForm::Label1 is a TLabel" },
        // The control is found by its name whatever its case; its line comes from the control itself.
        { "control of another class than its member, named in another case",
            WithLine(9, "  object label1: TButton", WithLine(13, "    Visible = True")),
            "test.dfm:9: Label1 is a TButton but TTestForm::Label1 is a TLabel" },
        { "description of another form", WithLine(1, "object TestForm: TOtherForm"),
            "test.dfm:1: the description is of class TOtherForm, not TTestForm" },
        { "controls inside a control", WithLine(14, "    object Label2: TLabel\n    end\n  end"),
            "test.dfm:14: a TLabel cannot hold other controls" },
        { "missing picture", WithLine(13, "  end\n  object Image1: TImage\n    Picture.Bitmap = 'missing.bmp'"),
            "test.dfm:15: Resource missing.bmp not found" },
        { "syntax error", WithLine(14, "  ends"), "test.dfm:" },
        { "object with no end", WithLine(24, "  object Button3: TButton"),
            "test.dfm:15: missing 'end' of object 'Button1' (the text ends at line 25)" },
    };
}

TEST_F(DescriptionReader, EachMistakeIsAnErrorNamingTheFileAndLine)
{
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.Title);
        try {
            CreateTestForm(c.Description);
            // This does not stop the test, so the remaining cases still run; an error of another
            // type would escape the catch and fail the test.
            ADD_FAILURE() << "no error for:\n" << c.Description;
        } catch (const EDescriptionError& error) {
            // Comparing the beginning first covers the syntax error case too; a message shorter
            // than expected simply compares unequal.
            EXPECT_EQ(std::string(error.Message()).substr(0, c.Message.size()), c.Message);
            if (c.Message != "test.dfm:") {
                EXPECT_EQ(error.Message(), c.Message);
            }
        }
    }
}

TEST_F(DescriptionReader, AMalformedPictureIsAnErrorNamingTheFileAndLine)
{
    // A resource that exists but is not a BMP: the decoder's reason, at the line of the picture.
    std::string description = WithLine(13, "  end\n  object Image1: TImage\n    Picture.Bitmap = 'Unit1.dfm'");
    try {
        CreateTestForm(description);
        ADD_FAILURE() << "no error";
    } catch (const EDescriptionError& error) {
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix and leaves the wording of the decoder's reason open.
        EXPECT_EQ(error.Message().rfind("test.dfm:15: Unit1.dfm: ", 0), 0u) << error.Message();
    }
}

TEST_F(DescriptionReader, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    std::vector<std::string> shown;
    Application->OnException = [&shown](const std::string& message) { shown.push_back(message); };
    struct Case {
        const char* Handler;
        const char* Message;
    };
    // A null message marks the handler that does not throw, which shows that the hook stays silent
    // when nothing goes wrong.
    for (const Case& c : { Case { "FailWithException", "ALGUM CAMPO ESTÁ VAZIO" },
             Case { "FailWithStandardError", "out of order" }, Case { "Button1Click", nullptr } }) {
        shown.clear();
        auto form = CreateTestForm(WithLine(23, std::string("    OnClick = ") + c.Handler));
        // The peer's press, as a toolkit reports it through the guard: the error must not cross it.
        Press(*form->Button1);
        if (c.Message) {
            ASSERT_EQ(shown.size(), 1u) << c.Handler;
            EXPECT_EQ(shown[0], c.Message);
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(form->Clicks, 1);
        }
    }
    Application->OnException = nullptr;
}

TEST(ErrorBoxText, AppendsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    struct Case {
        const char* Message;
        const char* Shown;
    };
    // The order is that of character codes: space, bang, comma and dash come before the full stop
    // and stay as they are, while slash, digits and letters come after it and get one. A full stop
    // does not sort after itself, so it is not doubled, and an empty message stays empty. The
    // accented letter ends in a byte above 127, which must count as after the full stop even where
    // char is signed.
    for (const Case& c : {
             Case { "Floating point overflow", "Floating point overflow." },
             Case { "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA.",
                 "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA." },
             Case { "", "" },
             Case { "ends with a dash -", "ends with a dash -" },
             Case { "ends with a comma,", "ends with a comma," },
             Case { "ends with a bang!", "ends with a bang!" },
             Case { "ends with a slash/", "ends with a slash/." },
             Case { "ends with a digit 0", "ends with a digit 0." },
             Case { "ends with an accent É", "ends with an accent É." },
             Case { "ends with a space ", "ends with a space " },
         })
        EXPECT_EQ(ErrorBoxText(c.Message), c.Shown) << c.Message;
}

} // namespace
