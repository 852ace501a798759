#pragma once

#include "platform/ui/fltk/fltk_accessibility.h"
#include "platform/ui/fltk/fltk_fonts.h"
#include "platform/ui/fltk/fltk_window_hints.h"
#include "platform/ui/widgetset.h"

#include <FL/Enumerations.H>
#include <X11/Xlib.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Fl_RGB_Image;
class Fl_Widget;
class FltkFormPeer;

// The FLTK 1.3 backend of the component layer.
class FltkWidgetSet : public WidgetSet {
public:
    // Every event goes through the guard (the application's).
    explicit FltkWidgetSet(EventGuard& guard);
    ~FltkWidgetSet() override;

    void Initialize(const std::string& programName) override;
    void SetApplicationTitle(const std::string& title) override;
    void SetApplicationLanguage(const std::string& language) override;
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

    // Runs an event handler under the application's guard. Every toolkit callback and every event a widget turns
    // into a component call comes through here (FltkTrampoline for the callbacks).
    void Dispatch(const std::function<void()>& handler);

    const std::string& Title() const { return title_; }
    bool QuitRequested() const { return quit_; }
    Fl_Color ToFlColor(TColor color);
    FltkFonts& Fonts() { return fonts_; }
    const FltkAtoms& Atoms() const { return atoms_; }
    // The program on the accessibility bus; nullptr when no bus was there at start-up (then no peer makes an
    // accessible object).
    FltkAccessibility* Accessibility() const { return accessibility_.get(); }

    // Whether the window manager names one of the program's windows as the active one (always, without a window
    // manager that says). Stay-on-top windows are above other programs' windows only while it is.
    bool ApplicationActive() const { return applicationActive_; }
    void AddForm(FltkFormPeer& form);
    void RemoveForm(FltkFormPeer& form);
    std::size_t FormCount() const { return forms_.size(); }

private:
    static int WatchActiveWindow(void* event, void* data);
    void UpdateApplicationActive();
    // A window of the program got or lost the X server's input focus.
    void InputFocusMoved(const XFocusChangeEvent& focus);

    EventGuard& guard_;
    bool initialized_ = false;
    bool quit_ = false;
    std::string programName_;
    std::string title_;
    std::vector<std::unique_ptr<Fl_RGB_Image>> icons_;
    FltkFonts fonts_;
    FltkAtoms atoms_;
    std::vector<FltkFormPeer*> forms_;
    bool applicationActive_ = true;
    std::unique_ptr<FltkAccessibility> accessibility_;
};

// Something a widget's callback reaches: a window or control peer.
class FltkCallbackTarget {
public:
    explicit FltkCallbackTarget(FltkWidgetSet& widgets)
        : widgets_(widgets)
    {
    }
    virtual ~FltkCallbackTarget() = default;
    virtual void OnCallback() = 0;
    FltkWidgetSet& Widgets() const { return widgets_; }

private:
    FltkWidgetSet& widgets_;
};

// The one static trampoline of every FLTK callback: user data is the FltkCallbackTarget; it enters the guard.
void FltkTrampoline(Fl_Widget* widget, void* target);
