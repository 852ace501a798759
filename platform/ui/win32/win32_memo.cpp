/*
 * Adds the multi-line, scrolling and Enter-accepting styles to the shared edit box.
 */
#include "platform/ui/win32/win32_memo.h"

Win32MemoPeer::Win32MemoPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events)
    : Win32EditBoxPeer(widgets, form, events, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_LEFT | WS_TABSTOP)
{
}
