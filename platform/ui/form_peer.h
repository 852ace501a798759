#pragma once

// The peer of a window in the backend, and the events it sends up to its TForm. No toolkit or system header is
// included here.

#include "platform/ui/graphics.h"
#include "platform/ui/window_boxes.h"

#include <string>

// The keys the component layer has rules for, as a backend reports them: pressed with neither Ctrl nor Alt (Shift is
// reported beside the key), before the control with the focus acts on them where the system lets a window see a
// key first.
enum class TNavigationKey { Tab, Enter, Escape, Left, Up, Right, Down };

// Calls from a window peer up to its TForm. Always called through the EventGuard.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    // The player asked to close the window (close box, Alt+F4, the window menu). The form decides what happens.
    virtual void CloseAsked() = 0;
    // The window was moved or resized by the player or the window manager: the client rectangle on the screen.
    virtual void BoundsChanged(const TRect& clientOnScreen) = 0;
    // Whether the form takes a key of its rules, with the control that has the focus now: true when it does (the
    // backend then keeps the key from the control and reports it with KeyPressed), false when the key goes on as the
    // system sends it (a field's arrows move its caret, a memo's Enter breaks its line). It runs no handler and
    // answers at once, so that a backend can ask inside the system's key event, before the control sees the key.
    virtual bool KeyWanted(TNavigationKey key, bool shift) = 0;
    // A key the form said it wanted: the form does what its rule says (moves the focus, presses the focused button).
    virtual void KeyPressed(TNavigationKey key, bool shift) = 0;
    // The window became the active one (shown, chosen by the player, or back after another window): the form gives
    // the focus back to the control of it that had it last, or to the first of the tab order. A window none of whose
    // controls can take the focus is active all the same.
    virtual void Activated() = 0;
    // The window is no longer the active one. The form keeps the control that had the focus, for the next
    // activation; focus moving between the window's own controls is no deactivation.
    virtual void Deactivated() = 0;
    // The toolkit gave the keyboard focus to the window itself with no control of it holding it: the form gives it
    // to a control as on an activation. Returns true when a control took it.
    virtual bool FocusWanted() = 0;
};

// The peer of one top-level window.
class FormPeer {
public:
    virtual ~FormPeer() = default;
    // The title bar text. UTF-8.
    virtual void SetCaption(const std::string& caption) = 0;
    // The frame: the border style, for what a system draws by itself from it (a dialog frame, a tool window's
    // title bar; bsNone: no frame at all), and the boxes the layer's rule gives it (WindowBoxesOf).
    virtual void SetBorder(TFormBorderStyle style, const WindowBoxes& boxes) = 0;
    // Size of the client area in pixels.
    virtual void SetClientSize(int width, int height) = 0;
    // Sizes the window so that it is width x height with its frame and title bar, as far as the system tells its
    // frame; returns the client rectangle this leaves, relative to the frame's top-left corner (where there is no
    // frame: 0, 0, width, height).
    virtual TRect SetOuterSize(int width, int height) = 0;
    // Position of the client area's top-left corner on the screen.
    virtual void SetClientPosition(int left, int top) = 0;
    // Places the window in the middle of the screen (its frame included where the system knows it).
    virtual void CentreOnScreen() = 0;
    // The background colour of the client area.
    virtual void SetColor(TColor color) = 0;
    // Above the other windows (true) or at the ordinary level (false). Takes effect at once when shown.
    virtual void SetStayOnTop(bool stayOnTop) = 0;
    // Scroll bars appear when the client area is smaller than the given content size (0, 0: never).
    virtual void SetScrollRange(int contentWidth, int contentHeight) = 0;
    // Maps the window (and raises it); hides it. Hiding keeps the peer and its position.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Brings a shown window to the front without changing whether it is minimised.
    virtual void BringToFront() = 0;
    // Whether the window is minimised (iconic) now.
    virtual bool IsMinimized() = 0;
};
