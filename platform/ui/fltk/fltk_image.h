#pragma once

#include "platform/ui/fltk/fltk_control.h"

#include <FL/Fl_Widget.H>

// A picture drawn unscaled, at the top-left of its box or in its middle; the rest of the box shows what lies
// under it (the window's background). It never takes the focus.
class FltkImage : public Fl_Widget {
public:
    FltkImage();
    void draw() override;
    void SetPicture(const RgbImage* picture, bool centre);

private:
    RgbImage picture_;
    bool centre_ = false;
};

class FltkImagePeer : public FltkControlPeer, public ImagePeer {
public:
    FltkImagePeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events);
    void SetPicture(const RgbImage* picture, bool centre) override;
    // A picture has no text.
    void SetFont(const TFont&) override { }
};
