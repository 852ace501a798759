#pragma once

#include "platform/ui/win32/win32_control.h"

// A one-line field (EDIT). Upper case is the control's own ES_UPPERCASE, which also applies to pasted text.
class Win32EditPeer : public Win32ControlPeer {
public:
    Win32EditPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);

    void SetUpperCase(bool upperCase) override;
    void SetCtl3D(bool ctl3D) override;
    void OnCommand(WORD code) override;
    HBRUSH OnColor(HDC dc) override;
};
