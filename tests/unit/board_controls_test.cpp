// The board window's typed references, on the recording backend: the board's arrays hold the controls its members
// were bound to, and the commands work on them; a description without one of the board's controls, or a form that
// binds too few or binds a field of another class, is an error at start-up that names the control; the "AJUDA" and
// "SOBRE" buttons show the windows the board was given.

#include "board/board_controls.h"
#include "board/unit1.h"
#include "info/unit2.h"
#include "info/unit3.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/description_reader.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/unit/recording_application.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class BoardControlsTest : public RecordingApplicationTest { };

// The board's description without the object of one control (from its "object" line to its "end").
std::string WithoutControl(const std::string& name)
{
    std::string description(FindEmbeddedResource("Unit1.dfm"));
    std::string start = "  object " + name + ": ";
    std::size_t from = description.find(start);
    if (from == std::string::npos)
        throw Exception("Unit1.dfm has no control " + name);
    std::size_t to = description.find("\n  end\n", from);
    description.erase(from, to + 7 - from);
    return description;
}

// A form that binds one field only.
class TFewForm : public TForm {
public:
    TEdit* Edit1 = nullptr;
    using TForm::TForm;
    const char* ClassName() const override { return "TFewForm"; }
    const char* DescriptionName() const override { return "few.dfm"; }
    const FormBindings& Bindings() const override
    {
        static const FormBindings bindings { { BIND_CONTROL(TFewForm, Edit1) }, {} };
        return bindings;
    }
};

// A form whose first field is a label.
class TMistypedForm : public TForm {
public:
    TLabel* Edit1 = nullptr;
    using TForm::TForm;
    const char* ClassName() const override { return "TMistypedForm"; }
    const char* DescriptionName() const override { return "mistyped.dfm"; }
    const FormBindings& Bindings() const override
    {
        static const FormBindings bindings { { BIND_CONTROL(TMistypedForm, Edit1) }, {} };
        return bindings;
    }
};

TEST_F(BoardControlsTest, TheBoardsArraysHoldTheControlsOfItsMembers)
{
    Application->CreateForm(Form1);
    BoardControls board = ResolveBoardControls(*Form1);
    const TEdit* members[] = { Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6,
        Form1->Edit7, Form1->Edit8 };
    for (const BoardField& field : Fields()) {
        EXPECT_EQ(&board.Field(field.Number), members[field.Number - 1]) << field.Control;
        EXPECT_EQ(board.Field(field.Number).Name(), field.Control);
    }
    for (const RingPosition& position : Ring())
        for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
            EXPECT_EQ(board.Marker(layer, position.Index).Name(), MarkerControlName(layer, position.Index));
    EXPECT_EQ(board.Centre, Form1->Image33);
    // Spot checks against the members themselves.
    EXPECT_EQ(&board.Marker(Layer::Red, 0), Form1->Image1);
    EXPECT_EQ(&board.Marker(Layer::Green, 15), Form1->Image32);
    EXPECT_EQ(&board.Marker(Layer::Blue, 15), Form1->Image49);
    EXPECT_EQ(Form1->Edit4->AccessibleName(), "4º CAMPO");
    EXPECT_EQ(Form1->Image33->AccessibleName(), "5");

    // The reset command reaches the members through the arrays.
    Form1->Edit3->SetText("7");
    Form1->Image20->SetVisible(true);
    Form1->Image49->SetVisible(true);
    Form1->Button2->Click();
    EXPECT_EQ(Form1->Edit3->Text(), "");
    EXPECT_FALSE(Form1->Image20->Visible());
    EXPECT_FALSE(Form1->Image49->Visible());
    EXPECT_TRUE(Form1->Image33->Visible());
}

TEST_F(BoardControlsTest, ADescriptionWithoutOneOfTheBoardsControlsIsAnErrorAtStartUp)
{
    for (const char* name : { "Edit5", "Image33", "Image49", "Button4" }) {
        SCOPED_TRACE(name);
        TForm1 form(*widgets_);
        try {
            ReadFormDescription(form, WithoutControl(name), "Unit1.dfm");
            ADD_FAILURE() << "no error without " << name;
        } catch (const EDescriptionError& error) {
            EXPECT_EQ(std::string(error.what()),
                std::string("Unit1.dfm:1: TForm1 has a member ") + name
                    + " but the description has no control of that name");
        }
    }
}

TEST_F(BoardControlsTest, AFormThatBindsTooFewControlsIsNoBoard)
{
    auto message = [](const TForm& form) -> std::string {
        try {
            ResolveBoardControls(form);
        } catch (const Exception& error) {
            return error.what();
        }
        return "no error";
    };
    TFewForm form(*widgets_);
    EXPECT_EQ(message(form), "TFewForm::Edit1 holds no control yet");
    ReadFormDescription(form, "object Few: TFewForm\n  object Edit1: TEdit\n  end\nend\n", "few.dfm");
    EXPECT_EQ(message(form), "TFewForm binds no control Edit2");
}

TEST_F(BoardControlsTest, AFormWhoseFieldIsOfAnotherClassIsNoBoard)
{
    TMistypedForm form(*widgets_);
    ReadFormDescription(form, "object Mistyped: TMistypedForm\n  object Edit1: TLabel\n  end\nend\n", "mistyped.dfm");
    try {
        ResolveBoardControls(form);
        ADD_FAILURE() << "a label taken for a field";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "TMistypedForm::Edit1 is a TLabel, not a TEdit");
    }
}

TEST_F(BoardControlsTest, TheInformationButtonsShowTheWindowsTheBoardWasGiven)
{
    Application->CreateForm(Form1);
    // Before the board is given its windows, the buttons say so in the error box.
    log_.Lines.clear();
    widgets_->Event([] { Form1->Button3->Click(); });
    widgets_->Event([] { Form1->Button4->Click(); });
    EXPECT_EQ(log_.Lines,
        (std::vector<std::string> { "error box 'The board window was given no help window'",
            "error box 'The board window was given no about window'" }));

    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Form1->SetInfoWindows(*Form2, *Form3);
    widgets_->Event([] { Form1->Button3->Click(); });
    EXPECT_TRUE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
    widgets_->Event([] { Form1->Button4->Click(); });
    EXPECT_TRUE(Form3->Visible());
}

} // namespace
