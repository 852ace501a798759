#pragma once

#include "platform/ui/fltk/fltk_form.h"
#include "platform/ui/fltk/fltk_widgetset.h"
#include "platform/ui/widgetset.h"

#include <FL/Fl_Widget.H>

// The common part of the control peers: the widget inside the form's client area, bounds, visibility, focus.
// Setters that do not apply to a kind are never called for it; here they do nothing.
class FltkControlPeer : public ControlPeer, public FltkCallbackTarget {
public:
    // Takes ownership of the widget and adds it to the form's client area, above the controls made before it.
    FltkControlPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events, Fl_Widget* widget);
    ~FltkControlPeer() override;

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetText(const std::string&) override { }
    void SetFont(const TFont&) override { }
    void SetColor(TColor) override { }
    void SetAlignment(TAlignment) override { }
    void SetWordWrap(bool) override { }
    void SetTransparent(bool) override { }
    void SetUpperCase(bool) override { }
    void SetCtl3D(bool) override { }
    void SetPicture(const RgbImage*, bool) override { }
    void SetFocus() override;

    void OnCallback() override { }
    // Called by the widget when it receives the keyboard focus.
    void NotifyFocusEntered();

    Fl_Widget& Widget() const { return *widget_; }
    FltkFormPeer& Form() const { return form_; }
    ControlEvents& Events() const { return events_; }

private:
    FltkFormPeer& form_;
    ControlEvents& events_;
    Fl_Widget* widget_;
};
