#include "platform/ui/win32/win32_message_box.h"

#include "platform/ui/win32/win32_text.h"

#include <stdexcept>
#include <vector>

namespace {

struct ThreadWindows {
    HWND Owner;
    HWND ApplicationWindow;
    std::vector<HWND> Disabled;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM data)
{
    auto& windows = *reinterpret_cast<ThreadWindows*>(data);
    if (window != windows.Owner && window != windows.ApplicationWindow && IsWindowVisible(window)
        && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        windows.Disabled.push_back(window);
    }
    return TRUE;
}

} // namespace

int ShowOwnedMessageBox(Win32WidgetSet& widgets, const std::wstring& text, UINT style)
{
    // The box belongs to the program's active window, as the system's own boxes of a program do: the system keeps
    // an owned window above its owner, so a click on the window behind the box cannot raise it over the box. With
    // no active window of the program (it is in the background) the main form owns it. Either way the system
    // centres the box on the screen.
    HWND owner = GetActiveWindow();
    if (!owner || GetAncestor(owner, GA_ROOT) != owner || owner == widgets.ApplicationWindow().Handle())
        owner = widgets.ApplicationWindow().MainForm();
    if (owner && !IsWindowVisible(owner))
        owner = nullptr;
    // An owned box disables only its owner: the program's other windows take no input meanwhile either, as for a
    // task-modal box, so they are disabled here and enabled again when it closes. (The application window keeps
    // its taskbar button working.)
    ThreadWindows windows { owner, widgets.ApplicationWindow().Handle(), {} };
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&windows));
    const int result = MessageBoxW(
        owner, text.c_str(), widgets.Title().c_str(), style | MB_SETFOREGROUND | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    const DWORD error = result == 0 ? GetLastError() : 0;
    for (auto window = windows.Disabled.rbegin(); window != windows.Disabled.rend(); ++window)
        if (IsWindow(*window))
            EnableWindow(*window, TRUE);
    if (result == 0)
        SetLastError(error);
    return result;
}

Win32MessageBox::Win32MessageBox(Win32WidgetSet& widgets, MessageBoxKind kind, const std::string& text)
    : widgets_(widgets)
    , kind_(kind)
    , text_(ToSystemText(text))
{
}

void Win32MessageBox::Run()
{
    UINT style = MB_OK;
    if (kind_ == MessageBoxKind::Error)
        style |= MB_ICONSTOP;
    if (ShowOwnedMessageBox(widgets_, text_, style) == 0)
        throw std::runtime_error("Cannot show a message box (error " + std::to_string(GetLastError()) + ")");
}
