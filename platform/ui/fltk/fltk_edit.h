#pragma once

#include "platform/ui/fltk/fltk_control.h"

#include <FL/Fl_Input.H>
#include <string>

// A classic single-line field: flat one-pixel border (or the sunken 3-D one), letters typed or pasted turned into
// capitals when asked, the whole text selected when entered by Tab.
class FltkEdit : public Fl_Input {
public:
    FltkEdit();
    int handle(int event) override;
    void draw() override;

    void SetPeer(FltkControlPeer* peer) { peer_ = peer; }
    void SetUpperCase(bool upperCase) { upperCase_ = upperCase; }
    void SetCtl3D(bool ctl3D);

private:
    FltkControlPeer* peer_ = nullptr;
    bool upperCase_ = false;
    bool ctl3D_ = false;
    std::string upperText_;
};

class FltkEditPeer : public FltkControlPeer, public EditPeer {
public:
    FltkEditPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events);
    void SetText(const std::string& text) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetUpperCase(bool upperCase) override { Edit().SetUpperCase(upperCase); }
    void SetCtl3D(bool ctl3D) override { Edit().SetCtl3D(ctl3D); }
    // The text changed by the player.
    void OnCallback() override;

private:
    FltkEdit& Edit() const { return static_cast<FltkEdit&>(Widget()); }
};
