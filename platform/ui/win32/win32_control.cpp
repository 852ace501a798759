#include "platform/ui/win32/win32_control.h"

#include "platform/ui/win32/win32_text.h"

#include <stdexcept>

Win32ControlPeer::Win32ControlPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events,
    const wchar_t* className, DWORD style, DWORD exStyle)
    : widgets_(widgets)
    , form_(form)
    , events_(events)
{
    control_ = CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, form_.Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(widgets_.NewControlId())), widgets_.Instance(), nullptr);
    if (!control_)
        throw std::runtime_error("Cannot create a control (error " + std::to_string(GetLastError()) + ")");
    SetWindowLongPtrW(control_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowPos(control_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Win32ControlPeer::~Win32ControlPeer()
{
    accessibleName_.reset();
    SetWindowLongPtrW(control_, GWLP_USERDATA, 0);
    DestroyWindow(control_);
}

Win32ControlPeer* Win32ControlPeer::FromHandle(HWND control)
{
    if (!control || !Win32FormPeer::FromChild(control) || GetAncestor(control, GA_ROOT) == control)
        return nullptr;
    return reinterpret_cast<Win32ControlPeer*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

void Win32ControlPeer::SetBounds(const TRect& bounds)
{
    const POINT scroll = form_.ScrollOffset();
    MoveWindow(control_, bounds.Left - scroll.x, bounds.Top - scroll.y, bounds.Width, bounds.Height, TRUE);
}

void Win32ControlPeer::SetVisible(bool visible)
{
    ShowWindow(control_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32ControlPeer::SetEnabled(bool enabled)
{
    EnableWindow(control_, enabled);
}

void Win32ControlPeer::ApplyText(const std::string& text)
{
    const std::wstring wide = ToSystemText(text);
    settingText_ = true;
    SetWindowTextW(control_, wide.c_str());
    settingText_ = false;
}

void Win32ControlPeer::SetFont(const TFont& font)
{
    font_ = font;
    SendMessageW(control_, WM_SETFONT, reinterpret_cast<WPARAM>(widgets_.Fonts().Find(font)), TRUE);
}

void Win32ControlPeer::ApplyColor(TColor color)
{
    color_ = color;
    InvalidateRect(control_, nullptr, TRUE);
}

Win32AccessibleName& Win32ControlPeer::Accessible()
{
    if (!accessibleName_) {
        // Pictures are the only owner-drawn static controls: the system calls them static text.
        wchar_t className[16] = {};
        GetClassNameW(control_, className, 16);
        bool picture = lstrcmpiW(className, L"STATIC") == 0
            && (GetWindowLongW(control_, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW;
        accessibleName_ = std::make_unique<Win32AccessibleName>(control_, picture);
    }
    return *accessibleName_;
}

void Win32ControlPeer::SetAccessibleName(const std::string& name)
{
    if (name.empty() && !accessibleName_)
        return;
    Accessible().SetName(Utf8ToWide(name));
}

void Win32ControlPeer::SetAccessibleDescription(const std::string& description)
{
    if (description.empty() && !accessibleName_)
        return;
    Accessible().SetDescription(Utf8ToWide(description));
}

void Win32ControlPeer::SetFocus()
{
    ::SetFocus(control_);
}

void Win32ControlPeer::ReturnFocus()
{
    ::SetFocus(control_);
}

void Win32ControlPeer::ChangeStyle(int which, DWORD add, DWORD remove)
{
    const auto style = static_cast<DWORD>(GetWindowLongW(control_, which));
    SetWindowLongW(control_, which, static_cast<LONG>((style & ~remove) | add));
    SetWindowPos(
        control_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(control_, nullptr, TRUE);
}
