#pragma once

#include <string>
#include <windows.h>

// The program's application window: never seen itself (shown at zero size off the screen), captioned with the
// application title, it carries the program's one taskbar button and its icon, and owns every form, so that no form
// gets a button of its own. Minimising it (its taskbar button, or the main form's minimise box) hides the forms with
// it; restoring it shows them again and gives the main form the focus. Closing it (the taskbar button's menu)
// closes the main form. Activated (as the system does when an owned form is hidden), it hands the activation on to
// the main form.
class Win32ApplicationWindow {
public:
    Win32ApplicationWindow() = default;
    Win32ApplicationWindow(const Win32ApplicationWindow&) = delete;
    Win32ApplicationWindow& operator=(const Win32ApplicationWindow&) = delete;
    ~Win32ApplicationWindow();

    // Registers the window class and creates the window, hidden and captioned with the program's name.
    void Create(HINSTANCE instance, HICON largeIcon, HICON smallIcon, const std::wstring& caption);
    void SetCaption(const std::wstring& caption);
    // The window the main form is: its close box and its restoring go there. Null before the first form.
    void SetMainForm(HWND mainForm) { mainForm_ = mainForm; }
    HWND MainForm() const { return mainForm_; }
    // Shows the window (and so its taskbar button), the first time a form is shown.
    void ShowButton();
    // Minimises the program: the forms are hidden, the taskbar button stays.
    void Minimize();
    bool IsMinimized() const { return window_ && IsIconic(window_); }
    HWND Handle() const { return window_; }

    static const wchar_t* ClassName();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_ = nullptr;
    HWND window_ = nullptr;
    HWND mainForm_ = nullptr;
};
