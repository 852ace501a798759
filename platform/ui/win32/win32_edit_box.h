#pragma once

#include "platform/ui/win32/win32_control.h"

// What the one-line field and the field of several lines share: the system's EDIT class, its flat or sunken
// border, the text changes and focus it reports, and its colours.
class Win32EditBoxPeer : public Win32ControlPeer {
public:
    Win32EditBoxPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events, DWORD style);

    void SetCtl3D(bool ctl3D) override;
    void OnCommand(WORD code) override;
    HBRUSH OnColor(HDC dc) override;
};
