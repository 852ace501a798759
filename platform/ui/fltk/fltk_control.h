#pragma once

#include "platform/ui/fltk/fltk_form.h"
#include "platform/ui/fltk/fltk_widgetset.h"
#include "platform/ui/widgetset.h"

#include <FL/Fl_Widget.H>

// The common part of the control peers: the widget inside the form's client area, bounds, visibility, focus. Each
// kind's peer derives from it and from the kind's interface (FltkButtonPeer: FltkControlPeer, ButtonPeer).
class FltkControlPeer : public virtual ControlPeer, public FltkCallbackTarget {
public:
    // Takes ownership of the widget and adds it to the form's client area, above the controls made before it.
    FltkControlPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events, Fl_Widget* widget);
    ~FltkControlPeer() override;

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFocus() override;
    void ReturnFocus() override;
    void SetAccessibleName(const std::string& name) override;
    void SetAccessibleDescription(const std::string& description) override;

    void OnCallback() override { }
    // Called by the widget when it receives the keyboard focus.
    void NotifyFocusEntered();
    // Called by the widget with each key press before it acts on it: true when the key was one of the window's
    // rules that the form took (the widget then leaves it alone).
    bool KeyForForm() { return form_.ReportKey(); }

    Fl_Widget& Widget() const { return *widget_; }
    // The control's accessible object; nullptr without an accessibility bus.
    FltkAccessibleWidget* Accessible() const { return accessible_.get(); }
    FltkFormPeer& Form() const { return form_; }
    ControlEvents& Events() const { return events_; }

protected:
    // Makes the control's accessible object of the given role, when the program is on an accessibility bus.
    FltkAccessibleWidget* MakeAccessible(AccessibleRole role);
    // Takes the control's accessible object away (clients see it go).
    void DropAccessible();

private:
    FltkFormPeer& form_;
    ControlEvents& events_;
    Fl_Widget* widget_;
    std::unique_ptr<FltkAccessibleWidget> accessible_;
    std::string description_;
};
