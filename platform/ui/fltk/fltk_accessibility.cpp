#include "platform/ui/fltk/fltk_accessibility.h"

#include "platform/ui/atk/accessibility_bridge.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <cstdio>

namespace {

// The bus launcher names the accessibility bus on the root window of the display it serves.
bool RootNamesAccessibilityBus()
{
    Atom property = XInternAtom(fl_display, "AT_SPI_BUS", True);
    if (property == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(fl_display, DefaultRootWindow(fl_display), property, 0, 1024, False, XA_STRING,
        &type, &format, &count, &after, &data);
    bool named = status == Success && type == XA_STRING && count > 0;
    if (data)
        XFree(data);
    return named;
}

// Whether the widget's window holds the keyboard focus.
bool WindowHasFocus(const Fl_Window& window)
{
    Fl_Widget* focus = Fl::focus();
    return focus && (focus == &window || focus->window() == &window || focus->top_window() == &window);
}

} // namespace

class FltkAccessibility::ApplicationSource : public AccessibleSource {
public:
    AccessibleStates States() override { return {}; }
    AccessibleBounds ScreenBounds() override { return {}; }
};

FltkAccessibility::FltkAccessibility()
    : applicationSource_(std::make_unique<ApplicationSource>())
    , application_(std::make_unique<AccessibleNode>(AccessibleRole::Application, *applicationSource_, nullptr))
{
}

FltkAccessibility::~FltkAccessibility() = default;

std::unique_ptr<FltkAccessibility> FltkAccessibility::StartIfBusReachable(const std::string& programName)
{
    // The environment is read first: the root window is asked only where no variable decides.
    if (!AccessibilityBusReachable(false) && !(AccessibilityBusReachable(true) && RootNamesAccessibilityBus()))
        return nullptr;
    std::unique_ptr<FltkAccessibility> accessibility(new FltkAccessibility);
    accessibility->application_->SetName(programName);
    accessibility->loop_ = std::make_unique<FltkGlibLoop>();
    std::string why;
    if (!StartAccessibilityBridge("FLTK", std::to_string(FL_MAJOR_VERSION) + "." + std::to_string(FL_MINOR_VERSION)
                + "." + std::to_string(FL_PATCH_VERSION),
            why)) {
        std::fprintf(stderr, "%s: %s; the program goes on without it\n", programName.c_str(), why.c_str());
        return nullptr;
    }
    return accessibility;
}

void FltkAccessibility::SetApplicationName(const std::string& name)
{
    application_->SetName(name);
}

void FltkAccessibility::FocusMoved(AccessibleNode* node)
{
    if (node == focused_)
        return;
    AccessibleNode* old = focused_;
    focused_ = node;
    if (old)
        old->NotifyFocusChanged(false);
    if (focused_)
        focused_->NotifyFocusChanged(true);
}

void FltkAccessibility::Forget(AccessibleNode* node)
{
    if (focused_ == node)
        focused_ = nullptr;
}

FltkAccessibleWidget::FltkAccessibleWidget(AccessibleRole role, Fl_Widget& widget, AccessibleNode* parent)
    : widget_(widget)
    , node_(role, *this, parent)
{
}

FltkAccessibleWidget::~FltkAccessibleWidget()
{
    Fl::remove_timeout(PressFromLoop, this);
}

AccessibleStates FltkAccessibleWidget::States()
{
    AccessibleStates states;
    Fl_Window* window = widget_.window();
    states.Visible = widget_.visible() != 0;
    states.Showing = widget_.visible_r() != 0 && window && window->shown();
    states.Enabled = widget_.active_r() != 0;
    AccessibleRole role = node_.Role();
    states.Focusable = role == AccessibleRole::PushButton || role == AccessibleRole::Entry;
    states.Focused = states.Focusable && Fl::focus() == &widget_;
    states.Editable = role == AccessibleRole::Entry;
    return states;
}

AccessibleBounds FltkAccessibleWidget::ScreenBounds()
{
    Fl_Window* window = widget_.window();
    int originX = window ? window->x_root() : 0;
    int originY = window ? window->y_root() : 0;
    return { originX + widget_.x(), originY + widget_.y(), widget_.w(), widget_.h() };
}

void FltkAccessibleWidget::SetTextByClient(const std::string& text)
{
    if (WriteText)
        WriteText(text);
}

void FltkAccessibleWidget::Press()
{
    Fl::remove_timeout(PressFromLoop, this);
    Fl::add_timeout(0.0, PressFromLoop, this);
}

void FltkAccessibleWidget::PressFromLoop(void* self)
{
    auto* widget = static_cast<FltkAccessibleWidget*>(self);
    if (widget->PressNow && widget->widget_.active_r())
        widget->PressNow();
}

bool FltkAccessibleWidget::GrabFocus()
{
    return States().Focusable && widget_.take_focus() != 0;
}

FltkAccessibleWindow::FltkAccessibleWindow(AccessibleRole role, Fl_Window& window)
    : window_(window)
    , node_(role, *this, nullptr)
{
}

AccessibleStates FltkAccessibleWindow::States()
{
    AccessibleStates states;
    states.Visible = window_.shown() && window_.visible();
    states.Showing = states.Visible;
    states.Enabled = window_.active() != 0;
    states.Active = states.Showing && WindowHasFocus(window_);
    states.Modal = Modal;
    return states;
}

AccessibleBounds FltkAccessibleWindow::ScreenBounds()
{
    return { window_.x_root(), window_.y_root(), window_.w(), window_.h() };
}
