#include "platform/ui/win32/win32_message_box.h"

#include "platform/ui/win32/win32_text.h"

#include <stdexcept>

Win32MessageBox::Win32MessageBox(Win32WidgetSet& widgets, MessageBoxKind kind, const std::string& text)
    : widgets_(widgets)
    , kind_(kind)
    , text_(ToSystemText(text))
{
}

void Win32MessageBox::Run()
{
    // No owner and MB_TASKMODAL: the system disables every top-level window of the program while the box is open
    // and places the box in the middle of the screen.
    UINT style = MB_OK | MB_TASKMODAL | MB_SETFOREGROUND;
    if (kind_ == MessageBoxKind::Error)
        style |= MB_ICONSTOP;
    if (MessageBoxW(nullptr, text_.c_str(), widgets_.Title().c_str(), style) == 0)
        throw std::runtime_error("Cannot show a message box (error " + std::to_string(GetLastError()) + ")");
}
