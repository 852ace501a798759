#pragma once

#include "platform/ui/atk/accessible_object.h"
#include "platform/ui/fltk/fltk_accessibility_loop.h"

#include <FL/Enumerations.H>
#include <functional>
#include <memory>
#include <string>

class Fl_Widget;
class Fl_Window;

// The program on the accessibility bus: the accessibility module loaded and started, its event sources served from
// FLTK's loop, and the focus as clients follow it. Made only when an accessibility bus is there; without one the
// backend loads nothing and makes no accessible object at all.
class FltkAccessibility {
public:
    // Loads and starts the module when a bus can be reached: the bus address in the environment
    // (AT_SPI_BUS_ADDRESS) or on the root window's AT_SPI_BUS property, which the bus launcher sets. NO_AT_BRIDGE=1
    // turns it off, as for other toolkits. nullptr without a bus, or when the module cannot start (it says why on
    // stderr, and the program goes on without it).
    static std::unique_ptr<FltkAccessibility> StartIfBusReachable(const std::string& programName);
    ~FltkAccessibility();

    AccessibilityModule& Module() { return *module_; }
    void SetApplicationName(const std::string& name);
    // The keyboard focus went to the object (nullptr: to none of the program's objects).
    void FocusMoved(AccessibleObject* object);
    // The object is going away: it no longer holds the focus.
    void Forget(AccessibleObject* object);
    // The program's active window was left: the focus given back in it later is news again to a screen reader.
    void ForgetFocus() { focused_ = nullptr; }

private:
    explicit FltkAccessibility(AccessibilityModule* module);
    // Every key press and release of the program's windows goes to the screen reader first, as the X server
    // delivers it and before FLTK sees it; a key the screen reader consumed (its own commands) goes no further.
    static int KeyToScreenReader(void* event, void* self);

    std::unique_ptr<AccessibilityModule> module_;
    FltkAccessibilityLoop loop_;
    AccessibleObject* focused_ = nullptr;
};

// The accessible object of a widget inside a window: states and bounds read from the widget; text, a client's new
// text and the press come from the hooks its peer sets.
class FltkAccessibleWidget : public AccessibleSource {
public:
    FltkAccessibleWidget(
        FltkAccessibility& accessibility, AccessibleRole role, Fl_Widget& widget, AccessibleObject* parent);
    ~FltkAccessibleWidget() override;

    AccessibleObject& Object() { return *object_; }

    std::function<std::string()> ReadText;
    std::function<void(const std::string&)> WriteText;
    // The caret and selection in characters; a client's new caret or selection (false: refused).
    std::function<AccessibleCaret()> ReadCaret;
    std::function<bool(int, int)> WriteCaret;
    // Where a character is drawn, in the window's coordinates (zero size: not drawn).
    std::function<AccessibleBounds(int)> ReadCharacterBounds;
    // How the text is drawn; the peer keeps it up to date.
    AccessibleTextStyle Style;
    // Runs from the event loop after the client's call was answered.
    std::function<void()> PressNow;

    AccessibleStates States() override;
    AccessibleBounds ScreenBounds() override;
    std::string Text() override { return ReadText ? ReadText() : std::string(); }
    void SetTextByClient(const std::string& text) override;
    AccessibleCaret Caret() override { return ReadCaret ? ReadCaret() : AccessibleCaret {}; }
    bool SetCaretByClient(int start, int end) override { return WriteCaret && WriteCaret(start, end); }
    AccessibleBounds CharacterBounds(int offset) override;
    AccessibleTextStyle TextStyle() override { return Style; }

    // Character offsets of a UTF-8 text from byte offsets and back (FLTK counts bytes, clients characters).
    static int CharacterOffset(const char* text, int byteOffset);
    static int ByteOffset(const char* text, int size, int characterOffset);
    // The style of a text in the given font, drawn in the given colours.
    static AccessibleTextStyle StyleOf(
        const std::string& family, int pixels, bool bold, Fl_Color text, Fl_Color background);
    void Press() override;
    bool GrabFocus() override;

private:
    static void PressFromLoop(void* self);
    bool Covered() const;
    FltkAccessibility& accessibility_;
    AccessibleRole role_;
    Fl_Widget& widget_;
    std::unique_ptr<AccessibleObject> object_;
};

// The accessible object of a top-level window (a form, the message box, the error box).
class FltkAccessibleWindow : public AccessibleSource {
public:
    FltkAccessibleWindow(FltkAccessibility& accessibility, AccessibleRole role, Fl_Window& window);

    AccessibleObject& Object() { return *object_; }
    bool Modal = false;
    // Whether the window is the active one; without it, while it holds the keyboard focus.
    std::function<bool()> IsActive;

    AccessibleStates States() override;
    AccessibleBounds ScreenBounds() override;

private:
    Fl_Window& window_;
    std::unique_ptr<AccessibleObject> object_;
};
