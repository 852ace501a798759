/*
 * Keeps a copy of an RGB picture in a widget without a box and paints it clipped to the widget's
 * rectangle; the peer hands pictures in and has the form repaint.
 */
#include "platform/ui/fltk/fltk_image.h"

#include <FL/fl_draw.H>

FltkImage::FltkImage()
    : Fl_Widget(0, 0, 105, 105)
{
    box(FL_NO_BOX);
    clear_visible_focus();
}

void FltkImage::SetPicture(const RgbImage* picture, bool centre)
{
    picture_ = picture ? *picture : RgbImage {};
    centre_ = centre;
}

void FltkImage::draw()
{
    if (picture_.Width == 0)
        return;
    int px = x();
    int py = y();
    if (centre_) {
        // A picture larger than the box gets a negative offset: 125 pixels wide in a box of 105
        // starts 10 to the left, and the clip cuts both sides alike.
        px += (w() - picture_.Width) / 2;
        py += (h() - picture_.Height) / 2;
    }
    fl_push_clip(x(), y(), w(), h());
    fl_draw_image(picture_.Rgb.data(), px, py, picture_.Width, picture_.Height, 3);
    fl_pop_clip();
}

FltkImagePeer::FltkImagePeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkImage)
{
    MakeAccessible(AccessibleRole::Image);
}

void FltkImagePeer::SetPicture(const RgbImage* picture, bool centre)
{
    static_cast<FltkImage&>(Widget()).SetPicture(picture, centre);
    Form().RedrawContent();
}
