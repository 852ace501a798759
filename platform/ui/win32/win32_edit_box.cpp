#include "platform/ui/win32/win32_edit_box.h"

#include "platform/ui/win32/win32_text.h"

#include <string>

Win32EditBoxPeer::Win32EditBoxPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events, DWORD style)
    : Win32ControlPeer(widgets, form, events, L"EDIT", style, WS_EX_CLIENTEDGE)
{
}

void Win32EditBoxPeer::ApplyCtl3D(bool ctl3D)
{
    if (ctl3D) {
        ChangeStyle(GWL_STYLE, 0, WS_BORDER);
        ChangeStyle(GWL_EXSTYLE, WS_EX_CLIENTEDGE, 0);
    } else {
        ChangeStyle(GWL_EXSTYLE, 0, WS_EX_CLIENTEDGE);
        ChangeStyle(GWL_STYLE, WS_BORDER, 0);
    }
}

void Win32EditBoxPeer::OnCommand(WORD code)
{
    ControlEvents& events = Events();
    if (code == EN_CHANGE && !SettingText()) {
        const int length = GetWindowTextLengthW(Handle());
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(Handle(), text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        const std::string utf8 = FromSystemText(text);
        Widgets().Dispatch([&events, utf8] { events.TextChangedByUser(utf8); });
    } else if (code == EN_SETFOCUS) {
        Widgets().Dispatch([&events] { events.FocusEntered(); });
    }
}

HBRUSH Win32EditBoxPeer::OnColor(HDC dc)
{
    SetTextColor(dc, Widgets().ToColorRef(Font().Color));
    SetBkColor(dc, Widgets().ToColorRef(Color()));
    return Widgets().Brush(Color());
}
