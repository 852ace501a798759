#pragma once

#include "platform/ui/win32/win32_control.h"

// A push button (BUTTON). The focused button takes the heavier frame of the default button, as in a dialog.
class Win32ButtonPeer : public Win32ControlPeer, public ButtonPeer {
public:
    Win32ButtonPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);

    void SetCaption(const std::string& caption) override { ApplyText(caption); }
    void OnCommand(WORD code) override;
};
