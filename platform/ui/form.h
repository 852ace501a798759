#pragma once

#include "platform/ui/control.h"
#include "platform/ui/control_owner.h"
#include "platform/ui/form_bindings.h"
#include "platform/ui/graphics.h"
#include "platform/ui/notify_event.h"
#include "platform/ui/property_table.h"
#include "platform/ui/widgetset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter };

// A window. Each window of the program is a class derived from TForm, built in two steps when
// TApplication::CreateForm creates it: its description resource is read into the form (the description's properties
// and controls, bound to the class's members by the class's FormBindings; see ReadFormDescription), then CreatePeer
// makes the window and its controls in the widget set the form was given. The form keeps all its state itself and
// pushes changes to its backend peer.
class TForm : protected FormEvents, public ControlOwner {
public:
    explicit TForm(WidgetSet& widgets);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The class name the description's root object names ("TForm1").
    virtual const char* ClassName() const = 0;
    // The name of the description resource ("Unit1.dfm").
    virtual const char* DescriptionName() const = 0;
    // The table binding the description's controls and handler names to the class's members.
    virtual const FormBindings& Bindings() const = 0;

    // Once the description has been read: scales the window to the screen's text height, settles the sizes that
    // follow the content, creates the window (hidden) and its controls' peers, and runs OnCreate. Called once.
    void CreatePeer();
    // Puts CreatePeer off until the window is first shown or EnsurePeer is called.
    void CreatePeerLater() { peerLater_ = true; }
    // Runs CreatePeer if it was put off and has not run since.
    void EnsurePeer();
    // Makes every peer put off: the window's (CreatePeerLater) and its hidden pictures'
    // (WidgetSet::BuildsHiddenPicturesLate).
    void BuildPutOff();

    // The backend the form and its controls are made in.
    WidgetSet& Widgets() const override { return widgets_; }

    // The instance name from the description ("Form1").
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // The outer size, frame and title bar included. Given, it makes the client area what the window's frame leaves
    // of it (the frame as the system reports it when the window is created); read, it is the client size plus that
    // frame.
    int Width() const { return clientWidth_ + frameWidth_; }
    int Height() const { return clientHeight_ + frameHeight_; }
    void SetWidth(int width);
    void SetHeight(int height);
    // Position of the client area on the screen: the designed one, then where the window was placed or moved.
    int Left() const { return left_; }
    int Top() const { return top_; }
    void SetLeft(int left);
    void SetTop(int top);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    const TBorderIcons& BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(const TBorderIcons& icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TColor Color() const override { return color_; }
    void SetColor(TColor color);
    // The window's font, which every control starts with.
    const TFont& Font() const override { return font_; }
    void SetFont(const TFont& font) { font_ = font; }
    // Scroll bars appear when the window is smaller than its controls.
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool autoScroll);

    TNotifyEvent OnCreate;
    // The window became the active one (run before the form gives the focus back to its control), and stopped being
    // it; focus moving between the window's own controls is neither.
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // Set by the application on its main window: closing that window ends the program instead of hiding it.
    TNotifyEvent OnEndProgram;

    bool Visible() const { return visible_; }
    // Shows the window; a window already shown is brought to the front (staying minimised if it is). A window
    // with Position poScreenCenter is centred the first time it is shown and reopens where it was afterwards.
    void Show();
    void Hide();
    // Closing the main window (the one with OnEndProgram) ends the program; closing any other window hides it.
    void Close();
    void BringToFront();

    // The controls in creation order (= drawing order, later ones over earlier ones).
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl& Controls(int index) const { return *controls_.at(static_cast<std::size_t>(index)); }
    TControl* FindComponent(std::string_view name) const;
    // Adds a control made from the description (the reader's use).
    TControl& AddControl(std::unique_ptr<TControl> control);

    // The control that has the focus, or nullptr. The form alone keeps it: the backends report where the focus went
    // and ask the form for every key of its rules and for the focus when the window becomes active.
    TControl* ActiveControl() const override { return activeControl_; }
    void SetActiveControl(TControl* control) override { activeControl_ = control; }
    // Whether the window is the active one, as its backend last reported.
    bool Active() const { return active_; }

    FormPeer& Peer() const override;
    bool HasPeer() const { return peer_ != nullptr; }

    // While a message box or error box is open a stay-on-top window goes down to the ordinary level.
    void SetStayOnTopSuspended(bool suspended);

    // The properties of the form itself in a description.
    static const PropertyTable<TForm>& Properties();

protected:
    void CloseAsked() override { Close(); }
    void BoundsChanged(const TRect& clientOnScreen) override;
    bool KeyWanted(TNavigationKey key, bool shift) override;
    void KeyPressed(TNavigationKey key, bool shift) override;
    void Activated() override;
    void Deactivated() override;
    bool FocusWanted() override;

private:
    // The controls Tab walks through, in tab order: a control without a TabOrder in the description comes after the
    // numbered ones, in creation order.
    std::vector<TControl*> TabOrderControls() const;
    // Moves the focus to the next (previous) visible, enabled control of the tab order after the focused one, round
    // from the end to the start; false when none can take it.
    bool MoveFocus(bool backwards);
    // Gives the focus back to the control that had it last when it still can take it, else to the first of the tab
    // order that can; false when none can.
    bool RestoreFocus();
    void ScaleBy(int numerator, int denominator);
    void UpdateScrollRange();
    void ApplyOuterSize();
    void ApplyBorder();

    WidgetSet& widgets_;
    std::string name_;
    std::string caption_;
    int clientWidth_ = 300;
    int clientHeight_ = 200;
    int outerWidth_ = 0; // as given (0: not given)
    int outerHeight_ = 0;
    int frameWidth_ = 0; // outer minus client size, once known
    int frameHeight_ = 0;
    int left_ = 0;
    int top_ = 0;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TPosition position_ = TPosition::poDesigned;
    TColor color_ = clBtnFace;
    TFont font_;
    bool autoScroll_ = false;
    bool visible_ = false;
    bool shownBefore_ = false;
    bool stayOnTopSuspended_ = false;
    bool peerLater_ = false; // CreatePeer put off (CreatePeerLater)
    std::vector<std::unique_ptr<TControl>> controls_;
    TControl* activeControl_ = nullptr;
    bool active_ = false;
    std::unique_ptr<FormPeer> peer_;
};
