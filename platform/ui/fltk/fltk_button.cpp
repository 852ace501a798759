#include "platform/ui/fltk/fltk_button.h"

#include "platform/ui/fltk/fltk_classic.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

FltkButton::FltkButton()
    : Fl_Button(0, 0, 75, 25)
{
    box(FL_NO_BOX);
    set_visible_focus();
}

void FltkButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    redraw();
}

void FltkButton::SetFont(Fl_Font font, int size)
{
    font_ = font;
    size_ = size;
    redraw();
}

void FltkButton::draw()
{
    int bx = x(), by = y(), bw = w(), bh = h();
    fl_color(Classic::Face);
    fl_rectf(bx, by, bw, bh);
    bool focused = Fl::focus() == this;
    bool pressed = value() != 0;
    if (focused) {
        // The focused button takes the heavier default-button frame: a black line around the bevel.
        Classic::DrawFrame(bx, by, bw, bh, Classic::DarkShadow);
        ++bx;
        ++by;
        bw -= 2;
        bh -= 2;
    }
    if (pressed)
        Classic::DrawPressedBevel(bx, by, bw, bh);
    else
        Classic::DrawRaisedBevel(bx, by, bw, bh);

    int shift = pressed ? 1 : 0;
    fl_font(font_, size_);
    if (active_r()) {
        fl_color(FL_BLACK);
    } else {
        fl_color(Classic::Highlight);
        fl_draw(caption_.c_str(), x() + 1, y() + 1, w(), h(), FL_ALIGN_CENTER, nullptr, 0);
        fl_color(Classic::Shadow);
    }
    fl_draw(caption_.c_str(), x() + shift, y() + shift, w(), h(), FL_ALIGN_CENTER, nullptr, 0);
    if (focused)
        Classic::DrawFocusRectangle(x() + 4, y() + 4, w() - 8, h() - 8);
}

int FltkButton::handle(int event)
{
    if (event == FL_KEYBOARD && peer_ && peer_->KeyForForm())
        return 1;
    switch (event) {
    case FL_PUSH:
    case FL_DRAG:
    case FL_RELEASE:
        // A classic push button reacts to the primary mouse button only: another one neither presses it nor
        // focuses it.
        if (Fl::event_button() != FL_LEFT_MOUSE)
            return event == FL_PUSH ? 0 : 1;
        break;
    case FL_FOCUS:
    case FL_UNFOCUS:
        redraw();
        if (event == FL_FOCUS && peer_)
            peer_->NotifyFocusEntered();
        return 1;
    default:
        break;
    }
    return Fl_Button::handle(event);
}

FltkButtonPeer::FltkButtonPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkButton)
{
    Button().SetPeer(this);
    // "click" presses the button the way a click does: through its callback, from the loop.
    if (FltkAccessibleWidget* accessible = MakeAccessible(AccessibleRole::PushButton))
        accessible->PressNow = [this] { Button().do_callback(); };
}

void FltkButtonPeer::SetCaption(const std::string& caption)
{
    Button().SetCaption(caption);
    if (Accessible())
        Accessible()->Object().SetName(caption);
}

void FltkButtonPeer::SetFont(const TFont& font)
{
    Button().SetFont(Widgets().Fonts().Find(font.Name, font.Bold), font.Height);
}
