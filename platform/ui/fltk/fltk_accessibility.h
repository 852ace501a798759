#pragma once

#include "platform/ui/atk/accessible_node.h"
#include "platform/ui/fltk/fltk_glib_loop.h"

#include <functional>
#include <memory>
#include <string>

class Fl_Widget;
class Fl_Window;

// The program on the accessibility bus: GLib's main context served from FLTK's loop, the application's accessible
// object, and the focus as clients follow it. Made only when an accessibility bus is there; without one the backend
// makes no accessible object at all.
class FltkAccessibility {
public:
    // Starts the bridge when a bus can be reached (otherwise, or when the bridge cannot start, nullptr; a bridge
    // that fails says why on stderr, and the program goes on without it).
    static std::unique_ptr<FltkAccessibility> StartIfBusReachable(const std::string& programName);
    ~FltkAccessibility();

    void SetApplicationName(const std::string& name);
    // The keyboard focus went to the object of node (nullptr: to none of the program's objects).
    void FocusMoved(AccessibleNode* node);
    // The node is going away: it no longer holds the focus.
    void Forget(AccessibleNode* node);

private:
    FltkAccessibility();
    class ApplicationSource;
    std::unique_ptr<ApplicationSource> applicationSource_;
    std::unique_ptr<AccessibleNode> application_;
    std::unique_ptr<FltkGlibLoop> loop_;
    AccessibleNode* focused_ = nullptr;
};

// The accessible object of a widget inside a window: states and bounds read from the widget; text, a client's new
// text and the press come from the hooks its peer sets.
class FltkAccessibleWidget : public AccessibleSource {
public:
    FltkAccessibleWidget(AccessibleRole role, Fl_Widget& widget, AccessibleNode* parent);
    ~FltkAccessibleWidget() override;

    AccessibleNode& Node() { return node_; }

    std::function<std::string()> ReadText;
    std::function<void(const std::string&)> WriteText;
    // Runs from the event loop after the client's call was answered.
    std::function<void()> PressNow;

    AccessibleStates States() override;
    AccessibleBounds ScreenBounds() override;
    std::string Text() override { return ReadText ? ReadText() : std::string(); }
    void SetTextByClient(const std::string& text) override;
    void Press() override;
    bool GrabFocus() override;

private:
    static void PressFromLoop(void* self);
    Fl_Widget& widget_;
    AccessibleNode node_;
};

// The accessible object of a top-level window (a form, the message box, the error box).
class FltkAccessibleWindow : public AccessibleSource {
public:
    FltkAccessibleWindow(AccessibleRole role, Fl_Window& window);

    AccessibleNode& Node() { return node_; }
    bool Modal = false;

    AccessibleStates States() override;
    AccessibleBounds ScreenBounds() override;

private:
    Fl_Window& window_;
    AccessibleNode node_;
};
