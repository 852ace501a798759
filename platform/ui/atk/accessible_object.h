#pragma once

// The program's windows and controls as accessible objects on the desktop's accessibility bus. The objects live in
// the accessibility module (ktr-zelta-atk.so: ATK objects and ATK's D-Bus bridge), which the backend loads only
// when an accessibility bus is there, so that a program nobody reads never maps ATK, GLib or D-Bus. Between the
// backend and the module stand only these neutral interfaces: no ATK or GLib type is seen outside the module.
//
// A backend makes one AccessibleObject beside each peer, tells it the object's name, and reports changes (text,
// focus, visibility); the object asks its AccessibleSource for what a screen reader reads at the moment it reads it
// (states, text, bounds) and hands it what a client asks for (a new text, a press).

#include <memory>
#include <string>
#include <utility>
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

// Where the caret of a text is and what is selected, in characters from the start of the text. Start == End: nothing
// is selected. Offset -1: the text has no caret (a label).
struct AccessibleCaret {
    int Offset = -1;
    int SelectionStart = 0;
    int SelectionEnd = 0;
    bool operator==(const AccessibleCaret&) const = default;
};

// How a text is drawn, for a client's text attributes.
struct AccessibleTextStyle {
    std::string Family;
    int Points = 0; // the font's size in points
    bool Bold = false;
    unsigned Foreground = 0x000000; // RGB
    unsigned Background = 0xFFFFFF;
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
    // The caret and the selection of the text.
    virtual AccessibleCaret Caret() { return {}; }
    // A client moved the caret (start == end) or selected start to end; false when the text has no caret.
    virtual bool SetCaretByClient(int /*start*/, int /*end*/) { return false; }
    // Where the character at offset is drawn on the screen; empty (zero size) when it is not drawn.
    virtual AccessibleBounds CharacterBounds(int /*offset*/) { return {}; }
    virtual AccessibleTextStyle TextStyle() { return {}; }
    // A client replaced the text of an editable field: the field takes it as if the player had typed it.
    virtual void SetTextByClient(const std::string&) { }
    // A client did the object's action ("click" of a button). The source presses it from the event loop after
    // this call (never inside it), so that the client is answered at once even when the press opens a modal box.
    virtual void Press() { }
    // A client asked for the keyboard focus; false when the object cannot take it.
    virtual bool GrabFocus() { return false; }
};

class AccessibleObject {
public:
    virtual ~AccessibleObject() = default;
    virtual void SetName(const std::string& name) = 0;
    // What the object tells beyond its name and role (a field's lines after a check); empty for nothing. A client
    // is told of each change.
    virtual void SetDescription(const std::string& description) = 0;
    // Changes a client is told of. Text: the source's text changed (whatever changed it). Focus: the object gained
    // or lost the keyboard focus (told even before the source's States() say so). Showing: the object or a parent
    // was shown or hidden. States: anything else in States() changed (enabled, active, modal).
    virtual void NotifyTextChanged() = 0;
    // The caret moved or the selection changed (or may have: the object compares with what it last told).
    virtual void NotifyCaretChanged() = 0;

    virtual void NotifyFocusChanged(bool focused) = 0;
    virtual void NotifyShowingChanged() = 0;
    virtual void NotifyStatesChanged() = 0;
    // A window became the active one, or stopped being it.
    virtual void NotifyWindowActivated() = 0;
    virtual void NotifyWindowDeactivated() = 0;
};

// A key the player pressed or released, as the window system reports it (X11's key events).
struct AccessibleKey {
    bool Pressed = true;
    unsigned Modifiers = 0; // the modifier mask: Shift 1, Lock 2, Control 4, Mod1 (Alt) 8, ...
    unsigned Keysym = 0;
    unsigned Keycode = 0; // the hardware key
    std::string Text; // what the key types, UTF-8; empty for none
    unsigned Time = 0; // the window system's time of the event, in milliseconds
};

// What the module's event sources wait on: descriptors with the events (AccessibleReadable, ...) and a timeout in
// milliseconds (-1: none).
inline constexpr int AccessibleReadable = 1;
inline constexpr int AccessibleWritable = 2;
inline constexpr int AccessibleError = 4;
struct AccessibleLoopWait {
    std::vector<std::pair<int, int>> Descriptors;
    int TimeoutMs = -1;
    // Called again from inside one of its sources: what the module waits on stays as it was.
    bool Unchanged = false;
};

// The started module: the application's object (parent of every window's), the making of objects, and the module's
// event sources, which the backend serves from its own loop.
class AccessibilityModule {
public:
    virtual ~AccessibilityModule() = default;
    virtual AccessibleObject& Application() = 0;
    // An object of the given role, child of parent (of the application object when parent is nullptr).
    virtual std::unique_ptr<AccessibleObject> CreateObject(
        AccessibleRole role, AccessibleSource& source, AccessibleObject* parent)
        = 0;
    // Dispatches the module's sources that are ready now, without waiting, and says what to wait on next. The
    // backend calls it before its loop sleeps and when a descriptor or the timeout fires.
    virtual AccessibleLoopWait Iterate() = 0;
    // Hands a key to the key listeners of the bridge (a screen reader hears every key through them) before the
    // program handles it. True when a listener consumed the key: it must not reach the program then. Waits for
    // the screen reader's answer, serving the bus meanwhile.
    virtual bool KeyEvent(const AccessibleKey& key) = 0;
    // The language of the program's texts (a BCP 47 tag such as "pt-BR"), for every object's locale and text.
    virtual void SetLanguage(const std::string& language) = 0;
};

// The module's entry point: starts the bridge for the application of that name (toolkit and version are what
// clients are told). Returns nullptr, with the reason in why, when the bridge cannot join the bus.
using AccessibilityModuleStart = AccessibilityModule* (*)(const std::string& applicationName,
    const std::string& toolkitName, const std::string& toolkitVersion, std::string& why);
inline constexpr const char* AccessibilityModuleStartName = "ZeltaAccessibilityModuleStart";
inline constexpr const char* AccessibilityModuleFile = "ktr-zelta-atk.so";
