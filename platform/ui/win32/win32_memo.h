#pragma once

#include "platform/ui/win32/win32_control.h"

// A field of several lines (EDIT with ES_MULTILINE); its text comes with CR LF line breaks, as the control keeps it.
class Win32MemoPeer : public Win32ControlPeer {
public:
    Win32MemoPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);

    void SetCtl3D(bool ctl3D) override;
    void OnCommand(WORD code) override;
    HBRUSH OnColor(HDC dc) override;
};
