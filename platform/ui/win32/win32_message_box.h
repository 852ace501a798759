#pragma once

#include "platform/ui/win32/win32_widgetset.h"

#include <string>

// The two boxes of the program on the system's MessageBoxW: task-modal (every window of the program takes no input
// while it is open), captioned with the application title, one OK button that Enter and Esc also press; the
// message box has no icon, the error box the stop icon.
class Win32MessageBox {
public:
    Win32MessageBox(Win32WidgetSet& widgets, MessageBoxKind kind, const std::string& text);
    // Shows the box and returns when it has been dismissed.
    void Run();

private:
    Win32WidgetSet& widgets_;
    MessageBoxKind kind_;
    std::wstring text_;
};
