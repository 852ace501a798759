#include "platform/ui/win32/win32_edit.h"

#include "platform/ui/win32/win32_text.h"

#include <string>

Win32EditPeer::Win32EditPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events)
    : Win32ControlPeer(widgets, form, events, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE)
{
}

void Win32EditPeer::SetUpperCase(bool upperCase)
{
    // ES_UPPERCASE is one of the edit styles that may change after creation.
    ChangeStyle(GWL_STYLE, upperCase ? ES_UPPERCASE : 0, upperCase ? 0 : ES_UPPERCASE);
}

void Win32EditPeer::SetCtl3D(bool ctl3D)
{
    if (ctl3D) {
        ChangeStyle(GWL_STYLE, 0, WS_BORDER);
        ChangeStyle(GWL_EXSTYLE, WS_EX_CLIENTEDGE, 0);
    } else {
        ChangeStyle(GWL_EXSTYLE, 0, WS_EX_CLIENTEDGE);
        ChangeStyle(GWL_STYLE, WS_BORDER, 0);
    }
}

void Win32EditPeer::OnCommand(WORD code)
{
    ControlEvents& events = Events();
    if (code == EN_CHANGE && !SettingText()) {
        const int length = GetWindowTextLengthW(Handle());
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(Handle(), text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        const std::string utf8 = WideToUtf8(text);
        Widgets().Dispatch([&events, utf8] { events.TextChangedByUser(utf8); });
    } else if (code == EN_SETFOCUS) {
        Widgets().Dispatch([&events] { events.FocusEntered(); });
    }
}

HBRUSH Win32EditPeer::OnColor(HDC dc)
{
    SetTextColor(dc, Widgets().ToColorRef(Font().Color));
    SetBkColor(dc, Widgets().ToColorRef(Color()));
    return Widgets().Brush(Color());
}
