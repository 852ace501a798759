#pragma once

#include "platform/ui/fltk/fltk_control.h"

#include <FL/Fl_Button.H>
#include <string>

// A classic push button: raised, with the heavier (default-button) frame and the dotted focus rectangle while it
// has the focus; it fires on a click and on Space (Enter is the form's rule: TForm::KeyPressed).
class FltkButton : public Fl_Button {
public:
    FltkButton();
    void draw() override;
    int handle(int event) override;

    void SetPeer(FltkControlPeer* peer) { peer_ = peer; }
    void SetCaption(const std::string& caption);
    void SetFont(Fl_Font font, int size);

private:
    FltkControlPeer* peer_ = nullptr;
    std::string caption_;
    Fl_Font font_ = FL_HELVETICA;
    int size_ = 11;
};

class FltkButtonPeer : public FltkControlPeer, public ButtonPeer {
public:
    FltkButtonPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events);
    void SetCaption(const std::string& caption) override;
    void SetFont(const TFont& font) override;
    void OnCallback() override { Events().Clicked(); }

private:
    FltkButton& Button() const { return static_cast<FltkButton&>(Widget()); }
};
