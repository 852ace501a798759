#pragma once

#include "platform/ui/win32/win32_edit_box.h"

// A field of several lines (EDIT with ES_MULTILINE); its text comes with CR LF line breaks, as the control keeps it.
class Win32MemoPeer : public Win32EditBoxPeer, public MemoPeer {
public:
    Win32MemoPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);
    void SetText(const std::string& text) override { ApplyText(text); }
    void SetColor(TColor color) override { ApplyColor(color); }
};
