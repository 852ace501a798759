#pragma once

#include "platform/ui/win32/win32_edit_box.h"

// A one-line field (EDIT). Upper case is the control's own ES_UPPERCASE, which also applies to pasted text.
class Win32EditPeer : public Win32EditBoxPeer, public EditPeer {
public:
    Win32EditPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);

    void SetText(const std::string& text) override { ApplyText(text); }
    void SetColor(TColor color) override { ApplyColor(color); }
    void SetUpperCase(bool upperCase) override;
    void SetCtl3D(bool ctl3D) override { ApplyCtl3D(ctl3D); }
    // The dialog manager selects the whole text of a one-line field it gives the focus to.
    void SetFocus() override;
};
