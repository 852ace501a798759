#pragma once

#include "platform/ui/widgetset.h"
#include "platform/ui/win32/win32_widgetset.h"

#include <string>
#include <vector>
#include <windows.h>

class Win32ControlPeer;

// The peer of a form: a top-level window of the program's window class, owned by the application window (so it
// has no taskbar button of its own). Its controls are child windows of the system's classes (BUTTON, EDIT, STATIC),
// whose notifications come here (WM_COMMAND, WM_CTLCOLOR*, WM_DRAWITEM) and go on to the control's peer.
class Win32FormPeer : public FormPeer {
public:
    Win32FormPeer(Win32WidgetSet& widgets, FormEvents& events);
    ~Win32FormPeer() override;

    void SetCaption(const std::string& caption) override;
    void SetBorder(TFormBorderStyle style, const WindowBoxes& boxes) override;
    void SetClientSize(int width, int height) override;
    TRect SetOuterSize(int width, int height) override;
    void SetClientPosition(int left, int top) override;
    void CentreOnScreen() override;
    void SetColor(TColor color) override;
    void SetStayOnTop(bool stayOnTop) override;
    void SetScrollRange(int contentWidth, int contentHeight) override;
    void Show() override;
    void Hide() override;
    void BringToFront() override;
    bool IsMinimized() override;

    // The messages of the window, from Win32WindowProc.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The form a window belongs to (the form itself or one of its controls); nullptr when it is none of ours.
    static Win32FormPeer* FromChild(HWND window);

    // A key of the form's rules, seen before the focused control gets it: asks the form whether it takes the key and,
    // when it does, has it act on it. True when the form took it (the key then goes no further).
    bool ReportKey(TNavigationKey key, bool shift);

    HWND Handle() const { return window_; }
    // Whether this is the program's main form (the first one created).
    bool IsMainForm() const;
    // Called by the window procedure with the first message of the window, before CreateWindowExW returns.
    void Attach(HWND window) { window_ = window; }
    Win32WidgetSet& Widgets() const { return widgets_; }
    FormEvents& Events() const { return events_; }
    TColor Color() const { return color_; }
    // How far the client area is scrolled; controls are placed at their bounds less this.
    POINT ScrollOffset() const { return scroll_; }

private:
    void ApplyFrame();
    void UpdateScrollBars();
    void Scroll(int bar, WORD request);
    DWORD Style() const;
    DWORD ExStyle() const;

    Win32WidgetSet& widgets_;
    FormEvents& events_;
    HWND window_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    WindowBoxes boxes_;
    int clientWidth_ = 100;
    int clientHeight_ = 100;
    TColor color_ = clBtnFace;
    bool stayOnTop_ = false;
    SIZE content_ { 0, 0 };
    POINT scroll_ { 0, 0 };
};
