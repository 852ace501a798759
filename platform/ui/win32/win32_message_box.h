#pragma once

#include "platform/ui/win32/win32_widgetset.h"

#include <string>

// The system's MessageBoxW with the style given, captioned with the application title, owned by the program's
// active window (or its main form); every window of the program takes no input while it is open. Returns what
// MessageBoxW returns.
int ShowOwnedMessageBox(Win32WidgetSet& widgets, const std::wstring& text, UINT style);

// The two boxes of the program on ShowOwnedMessageBox: one OK button that Enter and Esc also press; the message box
// has no icon, the error box the stop icon.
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
