#pragma once

#include "platform/ui/win32/win32_control.h"

// What the one-line field and the field of several lines share: the system's EDIT class, its flat or sunken
// border, the text changes and focus it reports, and its colours.
class Win32EditBoxPeer : public Win32ControlPeer {
public:
    Win32EditBoxPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events, DWORD style);

    // Flat one-pixel border (false) or the sunken 3-D border (true).
    void ApplyCtl3D(bool ctl3D);
    void OnCommand(WORD code) override;
    HBRUSH OnColor(HDC dc) override;
};
