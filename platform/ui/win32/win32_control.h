#pragma once

#include "platform/ui/widgetset.h"
#include "platform/ui/win32/win32_accessible_name.h"
#include "platform/ui/win32/win32_form.h"
#include "platform/ui/win32/win32_widgetset.h"

#include <memory>
#include <string>
#include <windows.h>

// The common part of the control peers: a child window of one of the system's control classes inside the form,
// its bounds, visibility, focus and font, and the window text and background colour that several kinds share. Each
// kind's peer derives from it and from the kind's interface (Win32ButtonPeer: Win32ControlPeer, ButtonPeer).
class Win32ControlPeer : public virtual ControlPeer {
public:
    // Creates the child window above the controls made before it (later controls are drawn over earlier ones).
    Win32ControlPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events, const wchar_t* className,
        DWORD style, DWORD exStyle = 0);
    ~Win32ControlPeer() override;

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetFocus() override;
    void ReturnFocus() override;
    void SetAccessibleName(const std::string& name) override;
    void SetAccessibleDescription(const std::string& description) override;

    // A notification of the control (BN_CLICKED, EN_CHANGE, ...), from the form's WM_COMMAND.
    virtual void OnCommand(WORD) { }
    // WM_CTLCOLOR* of the control: sets the colours on the device context and returns the background brush, or
    // nullptr for the system's colours.
    virtual HBRUSH OnColor(HDC) { return nullptr; }
    // WM_DRAWITEM of an owner-drawn control.
    virtual void OnDrawItem(const DRAWITEMSTRUCT&) { }

    // The peer of a control window; nullptr when the window is not one of ours.
    static Win32ControlPeer* FromHandle(HWND control);

    HWND Handle() const { return control_; }
    Win32WidgetSet& Widgets() const { return widgets_; }
    Win32FormPeer& Form() const { return form_; }
    ControlEvents& Events() const { return events_; }
    const TFont& Font() const { return font_; }
    TColor Color() const { return color_; }

protected:
    // The window text (a caption, a field's text), UTF-8; the change notification it causes is not the player's.
    void ApplyText(const std::string& text);
    // The background colour the kind's WM_CTLCOLOR* answer uses; repaints.
    void ApplyColor(TColor color);
    // Adds and removes style bits of the window (GWL_STYLE or GWL_EXSTYLE) and repaints it with its new frame.
    void ChangeStyle(int which, DWORD add, DWORD remove);
    // True while the program itself sets the text: the control's change notification is not the player's.
    bool SettingText() const { return settingText_; }

private:
    Win32WidgetSet& widgets_;
    Win32FormPeer& form_;
    ControlEvents& events_;
    HWND control_ = nullptr;
    TFont font_;
    TColor color_ = clBtnFace;
    bool settingText_ = false;
    // What a screen reader reads of the control, made when a name or a description is first given.
    Win32AccessibleName& Accessible();
    std::unique_ptr<Win32AccessibleName> accessibleName_;
};
