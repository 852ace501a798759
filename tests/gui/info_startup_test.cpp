// The order in which the start-up creates the windows, and what each is when the event loop starts.

#include "platform/ui/application.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/info_windows.h"
#include "tests/gui/window_state.h"

#include <FL/Fl_Window.H>
#include <algorithm>
#include <string>
#include <vector>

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

TEST_F(StartUpOrder, HelpAndAboutHaveTheirInstanceNamesAndStartHidden)
{
    EXPECT_EQ(Form1->Name(), "Form1");
    EXPECT_EQ(Form2->Name(), "Form2");
    EXPECT_EQ(Form3->Name(), "Form3");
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

bool HasState(TForm& form, const std::string& state)
{
    std::vector<std::string> states = NetWmStates(WindowOf(form));
    return std::find(states.begin(), states.end(), state) != states.end();
}

TEST_F(StartUpOrder, OnlyTheBoardHasATaskListEntry)
{
    // Twice: a window shown again is a new X window, marked again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Form1->Button3->Click();
        Form1->Button4->Click();
        ASSERT_TRUE(SettleUntil([] {
            return WindowOf(*Form2).visible() && WindowOf(*Form3).visible() && IsManaged(WindowOf(*Form2))
                && IsManaged(WindowOf(*Form3)) && HasState(*Form2, "_NET_WM_STATE_SKIP_TASKBAR")
                && HasState(*Form3, "_NET_WM_STATE_SKIP_TASKBAR");
        })) << "the help and about windows were not both marked to be skipped by task lists";
        for (TForm* form : { static_cast<TForm*>(Form2), static_cast<TForm*>(Form3) }) {
            EXPECT_TRUE(HasState(*form, "_NET_WM_STATE_SKIP_PAGER")) << form->Name();
            EXPECT_FALSE(IsTransient(WindowOf(*form))) << form->Name();
        }
        EXPECT_FALSE(HasState(*Form1, "_NET_WM_STATE_SKIP_TASKBAR"));
        EXPECT_FALSE(HasState(*Form1, "_NET_WM_STATE_SKIP_PAGER"));
        Form2->Close();
        Form3->Close();
        Settle();
    }
}

} // namespace
