#pragma once

// What every control's peer in the backend has (bounds, visibility, font, focus), and the events a control's peer
// sends up to its component. Each kind of control adds its own setters in its own interface (button_peer.h,
// edit_peer.h, label_peer.h, image_peer.h, memo_peer.h), which derive virtually from ControlPeer so that a backend's
// common control class implements this part once for every kind.

#include "platform/ui/graphics.h"

#include <string>

// Calls from a control peer up to its component. Always called through the EventGuard.
class ControlEvents {
public:
    virtual ~ControlEvents() = default;
    // A button was pressed (click, Space, or Enter while it has the focus).
    virtual void Clicked() = 0;
    // The player changed the text of an edit (typing, pasting, deleting); text is the whole new text, UTF-8.
    virtual void TextChangedByUser(const std::string& text) = 0;
    // The control received the keyboard focus.
    virtual void FocusEntered() = 0;
};

// The common part of the peer of one control. Every setter may be called at any time after creation; the component
// replays its whole state right after creating the peer.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Position and size in client pixels of the parent window (already scaled by the component layer).
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The font, with Height already scaled to the screen (pixels).
    virtual void SetFont(const TFont& font) = 0;
    // Gives the control the keyboard focus, as the tab walk does: a field's whole text is selected.
    virtual void SetFocus() = 0;
    // Gives the focus back to the control that had it when its window becomes active again: a field keeps its caret
    // and selection.
    virtual void ReturnFocus() = 0;
    // The name a screen reader gives the control where its caption or text does not name it (fields, pictures).
    // UTF-8; empty for none.
    virtual void SetAccessibleName(const std::string& name) = 0;
    // What a screen reader tells of the control after its name and role (the lines a check left); UTF-8, empty for
    // nothing. A backend without a screen reader's interface keeps the default.
    virtual void SetAccessibleDescription(const std::string& /*description*/) { }
};
