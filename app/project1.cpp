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
    try {
        GetFormatSettings();
        TApplication application;
        Application->OnException = [](const std::string& message) { ShowErrorBox(ErrorBoxText(message)); };

        Application->Initialize();
        Application->SetTitle("KTR - GAME ZELTA");
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->Run();
    } catch (const std::exception& error) {
        // Before the event loop runs (no display, a broken description) there is no window to speak in.
        std::fprintf(stderr, "ktr-zelta: %s\n", error.what());
        return 1;
    }
    return 0;
}
