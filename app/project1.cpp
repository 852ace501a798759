// Project1: the program block. Answers a command line that asks for the usage or the version, or refuses one it does
// not know; otherwise starts the application object, gives it its title, creates the windows in their fixed order
// (the first is the main window), runs the event loop until the main window closes, and ends.

#include "app/command_line.h"
#include "app/error_box_text.h"
#include "board/unit1.h"
#include "info/unit2.h"
#include "info/unit3.h"
#include "platform/rtl/error_line.h"
#include "platform/rtl/program_output.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace {

const char* const ApplicationTitle = "KTR - GAME ZELTA";

// The answer to a command line that does not start the game, before anything opens a display: its exit status,
// or -1 to start the game.
int AnswerCommandLine(int argc, char** argv)
{
    try {
        const bool slashOptions = SlashOptionsAreConventional();
        const CommandLineRequest request = ReadCommandLine(ProgramArguments(argc, argv), slashOptions);
        switch (request.What) {
        case CommandLineRequest::Action::StartGame:
            return -1;
        case CommandLineRequest::Action::ShowUsage:
        case CommandLineRequest::Action::ShowVersion:
            ShowProgramAnswer(ProgramAnswer::Information, ApplicationTitle, request.Text);
            return 0;
        case CommandLineRequest::Action::Refuse:
            ShowProgramAnswer(ProgramAnswer::Refusal, ApplicationTitle, request.Text);
            return CommandLineMisuseStatus;
        }
    } catch (const std::exception& error) {
        WriteErrorLine({ "ktr-zelta: ", error.what() });
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int status = AnswerCommandLine(argc, argv); status >= 0)
        return status;
    TApplication application;
    Application->OnException = [](const std::string& message) { ShowErrorBox(ErrorBoxText(message)); };
    try {
        GetFormatSettings();
        Application->Initialize();
        Application->SetTitle(ApplicationTitle);
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        NameAboutControls(*Form3);
        Form1->SetInfoWindows(*Form2, *Form3);
        Application->Run();
    } catch (const std::exception& error) {
        // An error at start-up ends the program: without a display (or before it is open) it is said on stderr;
        // once the display is open (a broken description or picture) also in the error box, for a player who
        // started the game from a menu and sees no terminal.
        WriteErrorLine({ "ktr-zelta: ", error.what() });
        if (Application->Initialized()) {
            try {
                Application->ShowException(error.what());
            } catch (const std::exception& boxError) {
                WriteErrorLine({ "ktr-zelta: ", boxError.what() });
            }
        }
        return 1;
    }
    return 0;
}
