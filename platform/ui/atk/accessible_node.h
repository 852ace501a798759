#pragma once

// The program's windows and controls as accessible objects on the desktop's accessibility bus (through ATK and its
// D-Bus bridge). A backend makes one AccessibleNode beside each peer, tells it the node's role and name, and reports
// changes (text, focus, visibility); the node asks its AccessibleSource for what a screen reader reads at the moment
// it reads it (states, text, bounds) and hands it what a client asks for (a new text, a press). No ATK or GLib header
// is included here.

#include "platform/ui/graphics.h"

#include <memory>
#include <string>
#include <vector>

enum class AccessibleRole {
    Application,
    Frame,
    Dialog,
    Alert,
    PushButton,
    Entry, // a single-line field
    Text, // a multi-line text
    Label,
    Image,
};

// What a client finds true of an object now.
struct AccessibleStates {
    bool Visible = true; // the object is meant to be seen (its own visibility)
    bool Showing = true; // it and every parent are visible, so it is on the screen
    bool Enabled = true;
    bool Focusable = false;
    bool Focused = false;
    bool Editable = false;
    bool Active = false; // a window: the active one
    bool Modal = false; // a window: the program's other windows take no input meanwhile
};

// A screen rectangle in pixels.
struct AccessibleBounds {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// The control or window an accessible object stands for. Called on the user-interface thread, from the event loop.
class AccessibleSource {
public:
    virtual ~AccessibleSource() = default;
    virtual AccessibleStates States() = 0;
    // Where the object lies on the screen.
    virtual AccessibleBounds ScreenBounds() = 0;
    // The text of a field, a label or a multi-line text, UTF-8.
    virtual std::string Text() { return {}; }
    // A client replaced the text of an editable field: the field takes it as if the player had typed it.
    virtual void SetTextByClient(const std::string&) { }
    // A client did the object's action ("click" of a button). Called from the event loop after the client's call
    // has been answered, so a modal box that the press opens does not hold the client.
    virtual void Press() { }
    // A client asked for the keyboard focus; false when the object cannot take it.
    virtual bool GrabFocus() { return false; }
};

struct _AtkObject;

class AccessibleNode {
public:
    // A node of the given role, child of parent (the application node when parent is nullptr and the role is not
    // Application). The source must outlive the node.
    AccessibleNode(AccessibleRole role, AccessibleSource& source, AccessibleNode* parent);
    ~AccessibleNode();
    AccessibleNode(const AccessibleNode&) = delete;
    AccessibleNode& operator=(const AccessibleNode&) = delete;

    AccessibleRole Role() const { return role_; }
    AccessibleSource& Source() const { return source_; }
    AccessibleNode* Parent() const { return parent_; }
    const std::vector<AccessibleNode*>& Children() const { return children_; }
    int IndexInParent() const;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // The help text of the object (a tooltip), read as its description.
    void SetDescription(const std::string& description);

    // Changes a client is told of. Text: the source's text changed (whatever changed it). Focus: the object gained
    // or lost the keyboard focus (told even before the source's States() say so). Showing: the object or a parent was shown or hidden. States: anything else in
    // States() changed (enabled, active, modal).
    void NotifyTextChanged();
    void NotifyFocusChanged(bool focused);
    void NotifyShowingChanged();
    void NotifyStatesChanged();
    // A window: it was opened and became the active one, or it stopped being the active one.
    void NotifyWindowActivated();
    void NotifyWindowDeactivated();

    _AtkObject* Object() const { return object_; }

    // The node a client sees as the program itself, parent of every window; nullptr while there is none.
    static AccessibleNode* ApplicationNode();

private:
    void AddChild(AccessibleNode& child);
    void RemoveChild(AccessibleNode& child);
    void NotifyState(int state, bool value);

    AccessibleRole role_;
    AccessibleSource& source_;
    AccessibleNode* parent_;
    std::vector<AccessibleNode*> children_;
    std::string name_;
    std::string text_; // the text clients were last told of
    AccessibleStates lastStates_;
    _AtkObject* object_;
};
