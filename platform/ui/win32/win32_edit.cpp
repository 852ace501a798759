#include "platform/ui/win32/win32_edit.h"

Win32EditPeer::Win32EditPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events)
    : Win32EditBoxPeer(widgets, form, events, ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP)
{
}

void Win32EditPeer::SetUpperCase(bool upperCase)
{
    // ES_UPPERCASE is one of the edit styles that may change after creation.
    ChangeStyle(GWL_STYLE, upperCase ? ES_UPPERCASE : 0, upperCase ? 0 : ES_UPPERCASE);
}

void Win32EditPeer::SetFocus()
{
    Win32ControlPeer::SetFocus();
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}
