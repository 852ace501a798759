#include "platform/ui/win32/win32_application_window.h"

#include <cstdio>
#include <stdexcept>
#include <string>

Win32ApplicationWindow::~Win32ApplicationWindow()
{
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (instance_)
        UnregisterClassW(ClassName(), instance_);
}

const wchar_t* Win32ApplicationWindow::ClassName()
{
    return L"KtrZeltaApplication";
}

void Win32ApplicationWindow::Create(HINSTANCE instance, HICON largeIcon, HICON smallIcon, const std::wstring& caption)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = largeIcon;
    windowClass.hIconSm = smallIcon;
    windowClass.lpszClassName = ClassName();
    if (!RegisterClassExW(&windowClass))
        throw std::runtime_error(
            "Cannot register the application window's class (error " + std::to_string(GetLastError()) + ")");
    instance_ = instance;
    // A caption and a system menu with minimise for the taskbar button's menu. No size, and off every screen, so
    // that nothing of it is ever seen (Wine maps a window of no size as one pixel, unless it lies off the screen).
    const DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) - 100;
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN) - 100;
    window_
        = CreateWindowExW(0, ClassName(), caption.c_str(), style, left, top, 0, 0, nullptr, nullptr, instance, this);
    if (!window_)
        throw std::runtime_error("Cannot create the application window (error " + std::to_string(GetLastError()) + ")");
    // The taskbar asks the window for its icon before it looks at the class.
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
}

void Win32ApplicationWindow::SetCaption(const std::wstring& caption)
{
    SetWindowTextW(window_, caption.c_str());
}

void Win32ApplicationWindow::ShowButton()
{
    if (!IsWindowVisible(window_))
        ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void Win32ApplicationWindow::Minimize()
{
    // Windows hides the owned windows of a minimised window itself, Wine does not: hidden here for both.
    ShowOwnedPopups(window_, FALSE);
    ShowWindow(window_, SW_MINIMIZE);
}

LRESULT CALLBACK Win32ApplicationWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (!self->window_)
        self->window_ = window;
    // Nothing below throws into the system; should anything, it is reported and the message taken as handled.
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ktr-zelta: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "ktr-zelta: unknown error in the application window\n");
    }
    return 0;
}

LRESULT Win32ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // "Close" on the taskbar button's menu: as the main form's close box.
        if (mainForm_)
            PostMessageW(mainForm_, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        // A click on the taskbar button minimises and restores this window.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            Minimize();
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_RESTORE && IsIconic(window_)) {
            // The forms hidden by Minimize come back; the main form takes the focus.
            DefWindowProcW(window_, message, wParam, lParam);
            ShowOwnedPopups(window_, TRUE);
            if (mainForm_ && IsWindowVisible(mainForm_))
                SetForegroundWindow(mainForm_);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // The window is never the one to type into: activated (its taskbar button clicked, or an owned form
        // hidden while it was active), it hands the activation to the main form.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window_) && mainForm_ && IsWindowVisible(mainForm_)
            && IsWindowEnabled(mainForm_)) {
            SetForegroundWindow(mainForm_);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
