#include "platform/ui/fltk/fltk_control.h"

#include "platform/ui/fltk/fltk_test_access.h"

#include <FL/Fl.H>
#include <FL/x.H>

FltkControlPeer::FltkControlPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events, Fl_Widget* widget)
    : FltkCallbackTarget(widgets)
    , form_(form)
    , events_(events)
    , widget_(widget)
{
    form_.Content().add(widget_);
    // The cast comes before the conversion to void*, because with several bases that part of the
    // object can have a different address from this.
    widget_->callback(FltkTrampoline, static_cast<FltkCallbackTarget*>(this));
}

FltkControlPeer::~FltkControlPeer()
{
    // The accessible object refers to the widget and so must go first.
    accessible_.reset();
    if (Fl::focus() == widget_)
        Fl::focus(nullptr);
    // Removing does not delete; the peer owns the widget.
    form_.Content().remove(widget_);
    delete widget_;
}

void FltkControlPeer::SetBounds(const TRect& bounds)
{
    // FLTK places children in window coordinates; the client area starts at the window's origin.
    FltkClientArea& content = form_.Content();
    // The scroll position is subtracted: with the content at 0 and scrolled by 30, a Left of 100
    // lands at 70.
    widget_->resize(content.x() - content.xposition() + bounds.Left, content.y() - content.yposition() + bounds.Top,
        bounds.Width, bounds.Height);
    form_.RedrawContent();
}

void FltkControlPeer::SetVisible(bool visible)
{
    if (visible == (widget_->visible() != 0))
        return;
    if (visible)
        widget_->show();
    else
        widget_->hide();
    // Controls overlap (the markers do): the whole client area is painted again, in creation order.
    form_.RedrawContent();
    if (accessible_)
        accessible_->Object().NotifyShowingChanged();
    // A picture shown over another at the same place covers it: the one below is no longer showing, and shows
    // again when the one above goes.
    FltkClientArea& content = form_.Content();
    for (int i = 0; i < content.children(); ++i) {
        Fl_Widget* other = content.child(i);
        if (other == widget_ || other->x() != widget_->x() || other->y() != widget_->y() || other->w() != widget_->w()
            || other->h() != widget_->h())
            continue;
        auto* target = static_cast<FltkCallbackTarget*>(other->user_data());
        auto* peer = dynamic_cast<FltkControlPeer*>(target);
        if (peer && peer->Accessible())
            peer->Accessible()->Object().NotifyStatesChanged();
    }
}

void FltkControlPeer::SetEnabled(bool enabled)
{
    if (enabled)
        widget_->activate();
    else
        widget_->deactivate();
    if (accessible_)
        accessible_->Object().NotifyStatesChanged();
}

void FltkControlPeer::SetFocus()
{
    widget_->take_focus();
}

void FltkControlPeer::ReturnFocus()
{
    // A field selects its whole text when the focus comes by Tab (the key of the event in progress); coming back to
    // it is no Tab.
    const int key = Fl::e_keysym;
    Fl::e_keysym = 0;
    widget_->take_focus();
    Fl::e_keysym = key;
}

void FltkControlPeer::SetAccessibleName(const std::string& name)
{
    // An empty name keeps the one already set, such as a button's caption.
    if (accessible_ && !name.empty())
        accessible_->Object().SetName(name);
}

void FltkControlPeer::SetAccessibleDescription(const std::string& description)
{
    description_ = description;
    if (accessible_)
        accessible_->Object().SetDescription(description_);
}

FltkAccessibleWidget* FltkControlPeer::MakeAccessible(AccessibleRole role)
{
    if (Widgets().Accessibility())
        accessible_ = std::make_unique<FltkAccessibleWidget>(
            *Widgets().Accessibility(), role, *widget_, form_.AccessibleParent());
    if (accessible_ && !description_.empty())
        accessible_->Object().SetDescription(description_);
    return accessible_.get();
}

void FltkControlPeer::DropAccessible()
{
    accessible_.reset();
}

void FltkControlPeer::NotifyFocusEntered()
{
    // A click can focus a control before the server's word that its window became active: the form hears of the
    // focus first (so that the activation gives the focus back to this control), then of the activation.
    ControlEvents& events = events_;
    if (!form_.Active()) {
        Widgets().Dispatch([&events] { events.FocusEntered(); });
        if (form_.UpdateActivation())
            return; // the activation gave the focus back here, and reported it
        if (accessible_)
            Widgets().Accessibility()->FocusMoved(&accessible_->Object());
        return;
    }
    if (accessible_)
        Widgets().Accessibility()->FocusMoved(&accessible_->Object());
    Widgets().Dispatch([&events] { events.FocusEntered(); });
}

Fl_Widget& FltkWidgetOf(ControlPeer& peer)
{
    // ControlPeer is a virtual base, so only dynamic_cast can go down from it; a foreign peer
    // raises std::bad_cast.
    return dynamic_cast<FltkControlPeer&>(peer).Widget();
}

Fl_Window& FltkWindowOf(FormPeer& peer)
{
    // Unchecked: the peer must be an FltkFormPeer.
    return static_cast<FltkFormPeer&>(peer).Window();
}

int FltkStackingIndex(ControlPeer& peer)
{
    auto& control = dynamic_cast<FltkControlPeer&>(peer);
    // Controls made later have higher indexes and are painted above earlier ones.
    return control.Form().Content().find(control.Widget());
}

void FltkGiveInputFocus(FormPeer& peer)
{
    // The window must already be shown, as it has no X window before that. The flush sends the
    // request now instead of at the next wait.
    XSetInputFocus(fl_display, fl_xid(&FltkWindowOf(peer)), RevertToParent, CurrentTime);
    XFlush(fl_display);
}
