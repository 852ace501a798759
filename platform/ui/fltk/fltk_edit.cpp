#include "platform/ui/fltk/fltk_edit.h"

#include "platform/ui/fltk/fltk_classic.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

FltkEdit::FltkEdit()
    : Fl_Input(0, 0, 121, 21)
{
    box(FL_BORDER_BOX);
    color(FL_WHITE);
    selection_color(fl_rgb_color(0x00, 0x00, 0x80));
    when(FL_WHEN_CHANGED);
}

void FltkEdit::SetCtl3D(bool ctl3D)
{
    ctl3D_ = ctl3D;
    // Both borders are two pixels or one on every side; FL_DOWN_BOX has the same insets as the classic sunken one.
    box(ctl3D_ ? FL_DOWN_BOX : FL_BORDER_BOX);
    redraw();
}

void FltkEdit::draw()
{
    Fl_Input::draw();
    if (ctl3D_)
        Classic::DrawSunkenBorder(x(), y(), w(), h());
}

int FltkEdit::handle(int event)
{
    switch (event) {
    case FL_KEYBOARD:
    case FL_PASTE:
        if (upperCase_ && Fl::e_length > 0) {
            // Rewrite the event's text before the field inserts it: typed and pasted letters become capitals.
            upperText_.assign(static_cast<std::size_t>(Fl::e_length) * 4 + 4, '\0');
            int length
                = fl_utf_toupper(reinterpret_cast<const unsigned char*>(Fl::e_text), Fl::e_length, upperText_.data());
            upperText_.resize(static_cast<std::size_t>(length));
            upperText_.push_back('\0');
            Fl::e_text = upperText_.data();
            Fl::e_length = length;
        }
        break;
    case FL_FOCUS: {
        int handled = Fl_Input::handle(event);
        if (peer_)
            peer_->NotifyFocusEntered();
        return handled;
    }
    default:
        break;
    }
    return Fl_Input::handle(event);
}

FltkEditPeer::FltkEditPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkEdit)
{
    Edit().SetPeer(this);
    if (FltkAccessibleWidget* accessible = MakeAccessible(AccessibleRole::Entry)) {
        accessible->ReadText = [this] { return std::string(Edit().value(), static_cast<std::size_t>(Edit().size())); };
        // A client's text goes the way typed text goes: into the field, then to the component.
        accessible->WriteText = [this](const std::string& text) {
            Edit().value(text.c_str(), static_cast<int>(text.size()));
            Edit().do_callback();
        };
    }
}

void FltkEditPeer::SetText(const std::string& text)
{
    Edit().value(text.c_str(), static_cast<int>(text.size()));
    if (Accessible())
        Accessible()->Object().NotifyTextChanged();
}

void FltkEditPeer::SetFont(const TFont& font)
{
    Edit().textfont(Widgets().Fonts().Find(font.Name, font.Bold));
    Edit().textsize(font.Height);
    Edit().textcolor(Widgets().ToFlColor(font.Color));
    Edit().redraw();
}

void FltkEditPeer::SetColor(TColor color)
{
    Edit().color(Widgets().ToFlColor(color));
    Edit().redraw();
}

void FltkEditPeer::OnCallback()
{
    const char* text = Edit().value();
    Events().TextChangedByUser(std::string(text, static_cast<std::size_t>(Edit().size())));
    if (Accessible())
        Accessible()->Object().NotifyTextChanged();
}
