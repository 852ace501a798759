#pragma once

#include "platform/ui/control_owner.h"
#include "platform/ui/control_peer.h"
#include "platform/ui/graphics.h"

#include <memory>
#include <string>

class FormPeer;
class WidgetSet;

// The common part of every control: name, bounds, visibility, font, tab order. The control keeps all of it itself
// and pushes each change to its backend peer while it has one; reading a property never asks the toolkit.
class TControl : protected ControlEvents {
public:
    // className: the registered class name of the control's class (its StaticClassName).
    TControl(ControlOwner& owner, const char* className);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The registered class name ("TButton"). Not virtual: ControlAs (control_cast.h) reads it to tell a control's
    // class, and the web build's Asyncify analysis would count a virtual call there as one that may reach any
    // function of its slot and signature in any class.
    const char* ClassName() const { return className_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The line of the window description the control's object starts on (0 for a control made in code).
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    ControlOwner& Owner() const { return owner_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    const TRect& BoundsRect() const { return bounds_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBoundsRect(const TRect& bounds);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The control's font; a control starts with its window's font when it is created.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // Whether Tab stops at the control, and its place in the window's tab order.
    virtual bool CanFocus() const { return false; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

    // The name a screen reader gives the control where its caption does not name it (fields, pictures); empty for
    // none. Set by the program, not read from the description.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name);
    // What a screen reader tells of the control beyond its name and role (the state a command left it in); empty
    // for nothing. Set by the program; a screen reader is told of each change.
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const std::string& description);

    // Gives the control the keyboard focus (the window must be shown).
    void SetFocus();
    // Gives the focus back to the control as its window becomes active again (a field keeps its caret).
    void ReturnFocus();
    // Whether the control takes part in the walk of the tab order now: a tab stop that can take the focus.
    bool InTabOrder() const { return CanFocus() && tabStop_; }
    // What the window's key rules (TForm::KeyWanted) ask of the control that has the focus: whether it is a push
    // button, which a key can press (Press runs it as a click does), and whether it keeps Enter for itself (a memo's
    // line break).
    virtual bool IsPushButton() const { return false; }
    virtual void Press() { }
    virtual bool WantReturns() const { return false; }
    bool Focused() const;

    // Makes the backend peer and replays the whole state into it. Called once by the form when it is created.
    void CreatePeer();
    // Puts CreatePeer off until the control is shown or EnsurePeer is called (WidgetSet::BuildsHiddenPicturesLate).
    void CreatePeerLater() { peerLater_ = true; }
    // Runs CreatePeer if it was put off and has not run since.
    void EnsurePeer();
    // Whether the peer may be made after its window's while the control is hidden: nothing else refers to it.
    virtual bool PeerCanWait() const { return false; }
    // The control's index among its window's controls in creation order (set by the window as it takes it).
    int Place() const { return place_; }
    void SetPlace(int place) { place_ = place; }
    bool HasPeer() const { return peer_ != nullptr; }
    ControlPeer* Peer() const { return peer_.get(); }

    // Multiplies position and size by numerator / denominator (the window's scaling at creation). Fonts are not
    // scaled here: their screen height follows the screen's dpi (ScreenFont).
    virtual void ScaleBy(int numerator, int denominator);
    // Called when the window is created, after its description was read and the window scaled: sizes that follow
    // the content (AutoSize) are settled here.
    virtual void Loaded() { }

protected:
    // Makes the peer of the kind in the widget set, inside the window's peer, and keeps it typed for the kind's own
    // setters; the control owns it from then on.
    virtual std::unique_ptr<ControlPeer> MakePeer(WidgetSet& widgets, FormPeer& parent) = 0;
    // Pushes the state specific to the kind into the new peer.
    virtual void ReplayState() = 0;
    // The font as the screen needs it (height scaled to the screen's dpi).
    TFont ScreenFont() const;

    void Clicked() override { }
    void TextChangedByUser(const std::string&) override { }
    void FocusEntered() override;

private:
    const char* className_;
    ControlOwner& owner_;
    std::string name_;
    int line_ = 0;
    std::string accessibleName_;
    std::string accessibleDescription_;
    TRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    bool tabStop_ = true;
    int tabOrder_ = -1;
    int place_ = 0;
    bool peerLater_ = false; // CreatePeer put off (CreatePeerLater)
    std::unique_ptr<ControlPeer> peer_;
};

// Scales a coordinate by numerator / denominator, rounding to nearest as the classic component library does.
int ScaleValue(int value, int numerator, int denominator);
