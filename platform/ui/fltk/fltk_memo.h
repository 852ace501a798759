#pragma once

#include "platform/ui/fltk/fltk_control.h"

#include <FL/Fl_Multiline_Input.H>

// A multi-line field with the flat one-pixel border.
class FltkMemoPeer : public FltkControlPeer {
public:
    FltkMemoPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events);
    void SetText(const std::string& text) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetCtl3D(bool) override { }
    void OnCallback() override;

private:
    Fl_Multiline_Input& Memo() const { return static_cast<Fl_Multiline_Input&>(Widget()); }
};
