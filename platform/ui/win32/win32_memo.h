#pragma once

#include "platform/ui/win32/win32_edit_box.h"

// A field of several lines (EDIT with ES_MULTILINE). The control keeps CR LF line breaks; the edit box peer turns
// them into the layer's LF and back.
class Win32MemoPeer : public Win32EditBoxPeer, public MemoPeer {
public:
    Win32MemoPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);
    void SetText(const std::string& text) override { ApplyText(text); }
    void SetColor(TColor color) override { ApplyColor(color); }
};
