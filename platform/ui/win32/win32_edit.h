#pragma once

#include "platform/ui/win32/win32_edit_box.h"

// A one-line field (EDIT). Upper case is the control's own ES_UPPERCASE, which also applies to pasted text.
class Win32EditPeer : public Win32EditBoxPeer {
public:
    Win32EditPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);

    void SetUpperCase(bool upperCase) override;
};
