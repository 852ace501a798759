// Project1: the program block. Starts the application object, gives it its title, creates the windows in their
// fixed order (the first is the main window), runs the event loop until the main window closes, and ends.

#include "app/error_box_text.h"
#include "board/unit1.h"
#include "info/unit2.h"
#include "info/unit3.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <cstdio>

int main()
{
    TApplication application;
    Application->OnException = [](const std::string& message) { ShowErrorBox(ErrorBoxText(message)); };
    try {
        GetFormatSettings();
        Application->Initialize();
        Application->SetTitle("KTR - GAME ZELTA");
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Form1->SetInfoWindows(*Form2, *Form3);
        Application->Run();
    } catch (const std::exception& error) {
        // An error at start-up ends the program: without a display (or before it is open) it is said on stderr;
        // once the display is open (a broken description or picture) also in the error box, for a player who
        // started the game from a menu and sees no terminal.
        std::fprintf(stderr, "ktr-zelta: %s\n", error.what());
        if (Application->Initialized()) {
            try {
                Application->ShowException(error.what());
            } catch (const std::exception& boxError) {
                std::fprintf(stderr, "ktr-zelta: %s\n", boxError.what());
            }
        }
        return 1;
    }
    return 0;
}
