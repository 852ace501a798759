// The order in which the start-up creates the windows, and what each is when the event loop starts.

#include "platform/ui/application.h"
#include "tests/gui/info_windows.h"

#include <string>

namespace {

using StartUpOrder = InfoWindowsTest;

TEST_F(StartUpOrder, BoardThenHelpThenAbout)
{
    ASSERT_EQ(Application->FormCount(), 3);
    EXPECT_EQ(&Application->Forms(0), Form1);
    EXPECT_EQ(&Application->Forms(1), Form2);
    EXPECT_EQ(&Application->Forms(2), Form3);
    EXPECT_EQ(std::string(Application->Forms(0).ClassName()), "TForm1");
    EXPECT_EQ(std::string(Application->Forms(1).ClassName()), "TForm2");
    EXPECT_EQ(std::string(Application->Forms(2).ClassName()), "TForm3");
    EXPECT_EQ(Application->MainForm(), Form1);
}

TEST_F(StartUpOrder, HelpAndAboutAreFoundByTheBoardsButtonsAndStartHidden)
{
    EXPECT_EQ(Application->FindForm("Form2"), Form2);
    EXPECT_EQ(Application->FindForm("Form3"), Form3);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
}

TEST_F(StartUpOrder, HelpWindowsCreationHandlerRanWhenItWasCreated)
{
    // The label holds the memo's text from creation on, before the window was ever shown.
    EXPECT_EQ(Form2->Label1->Caption(), Form2->Memo1->Lines().Text());
    EXPECT_NE(Form2->Label1->Caption(), "Label1");
}

TEST_F(StartUpOrder, ClosingTheHelpOrAboutWindowLeavesTheProgramRunning)
{
    Form2->Show();
    Form3->Show();
    Form2->Close();
    Form3->Close();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
}

} // namespace
