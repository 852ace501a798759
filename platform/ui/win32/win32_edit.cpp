#include "platform/ui/win32/win32_edit.h"

Win32EditPeer::Win32EditPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events)
    : Win32EditBoxPeer(widgets, form, events, ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP)
{
    // A field has no length limit; the system's edit control stops the player at 32,767 characters unless told
    // otherwise (0 asks for the largest limit it has).
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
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
