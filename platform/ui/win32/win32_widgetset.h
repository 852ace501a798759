#pragma once

#include "platform/ui/widgetset.h"
#include "platform/ui/win32/win32_application_window.h"
#include "platform/ui/win32/win32_fonts.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

class Win32FormPeer;

// The Win32 backend of the component layer, on the wide-character API and the system's classic controls.
class Win32WidgetSet : public WidgetSet {
public:
    // Every event goes through the guard (the application's).
    explicit Win32WidgetSet(EventGuard& guard);
    ~Win32WidgetSet() override;

    void Initialize(const std::string& programName) override;
    void SetApplicationTitle(const std::string& title) override;
    void SetApplicationIcon(const std::vector<IconImage>& images) override;
    std::unique_ptr<FormPeer> CreateForm(FormEvents& events) override;
    std::unique_ptr<ButtonPeer> CreateButton(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<EditPeer> CreateEdit(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<ImagePeer> CreateImage(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<LabelPeer> CreateLabel(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<MemoPeer> CreateMemo(FormPeer& parent, ControlEvents& events, int place) override;
    int ScreenFontHeight(const TFont& font) override;
    int TextHeight(const TFont& screenFont) override;
    TRect MeasureText(const TFont& screenFont, const std::string& text, int maxWidth) override;
    TColor ResolveColor(TColor color) override;
    void ShowMessageBox(MessageBoxKind kind, const std::string& text) override;
    void Run() override;
    void Quit() override;
    void ProcessMessages() override;

    // Runs an event handler under the application's guard. Every message that turns into a component call comes
    // through here, from the one window procedure (Win32WindowProc).
    // Tells the application that the system's settings changed.
    void SettingsChanged();
    void Dispatch(const std::function<void()>& handler);
    // Shows an error that escaped the window procedure's own code (not a handler's) in the error box. Never throws.
    void ReportError(const char* message) noexcept;

    HINSTANCE Instance() const { return instance_; }
    const std::wstring& Title() const { return title_; }
    bool QuitRequested() const { return quit_; }
    Win32Fonts& Fonts() { return fonts_; }
    // The hidden window that carries the taskbar button and owns every form.
    Win32ApplicationWindow& ApplicationWindow() { return applicationWindow_; }
    COLORREF ToColorRef(TColor color);
    // A solid brush of the colour, kept for the life of the backend.
    HBRUSH Brush(TColor color);
    // A control identifier, unique within the program (notifications find their peer by window, not by this).
    int NewControlId() { return nextControlId_++; }
    // The name of the window class of every form.
    static const wchar_t* FormClassName();

private:
    // Keys the classic dialog manager handles before a control sees them: Tab and Shift+Tab move the focus in the
    // form's tab order, Enter presses the focused button and does nothing in a one-line field, the arrow keys on a
    // button move the focus to its neighbour. True when consumed.
    bool PreTranslate(const MSG& message);
    void Pump(const MSG& message);

    EventGuard& guard_;
    HINSTANCE instance_ = nullptr;
    bool quit_ = false;
    std::wstring programName_;
    std::wstring title_;
    HICON largeIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    Win32ApplicationWindow applicationWindow_;
    Win32Fonts fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
    int nextControlId_ = 100;
};

// The one window procedure of every form: it finds the form's peer and hands it the message. Nothing thrown below
// it crosses into the system: handlers run under the guard, and anything else is caught here and shown.
LRESULT CALLBACK Win32WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
