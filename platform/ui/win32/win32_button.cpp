#include "platform/ui/win32/win32_button.h"

Win32ButtonPeer::Win32ButtonPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events)
    : Win32ControlPeer(widgets, form, events, L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP)
{
}

void Win32ButtonPeer::OnCommand(WORD code)
{
    ControlEvents& events = Events();
    switch (code) {
    case BN_CLICKED:
        Widgets().Dispatch([&events] { events.Clicked(); });
        break;
    case BN_SETFOCUS:
        SendMessageW(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_NOTIFY, TRUE);
        Widgets().Dispatch([&events] { events.FocusEntered(); });
        break;
    case BN_KILLFOCUS:
        SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON | BS_NOTIFY, TRUE);
        break;
    default:
        break;
    }
}
