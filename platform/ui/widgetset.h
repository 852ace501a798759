#pragma once

// The backend interface of the component layer. The components (TForm, TButton, ...) hold their own state and push
// every change down through their peers, one interface per kind (form_peer.h, button_peer.h, edit_peer.h,
// image_peer.h, label_peer.h, memo_peer.h over control_peer.h); the toolkit's events come back up as the neutral
// calls of FormEvents and ControlEvents. One backend implements it per platform, chosen by CMake at build time:
// platform/ui/fltk/ on Linux, platform/ui/win32/ on Windows, with file names that mirror each other
// (fltk_button.cpp, win32_button.cpp). No toolkit or system header is included by this file or by any other header
// of platform/ui/.

#include "platform/ui/button_peer.h"
#include "platform/ui/control_peer.h"
#include "platform/ui/edit_peer.h"
#include "platform/ui/form_peer.h"
#include "platform/ui/formats/ico_decoder.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image_peer.h"
#include "platform/ui/label_peer.h"
#include "platform/ui/memo_peer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The images of the program icon are IconImage of the icon reader (top-down rows, four bytes R, G, B, A per pixel).

enum class MessageBoxKind {
    Message, // ShowMessage: no icon, one "OK" that is both default and cancel
    Error, // the error box: the stop icon, one OK
};

// Runs an event handler that came up from the toolkit and catches everything that escapes it (TApplication's guard).
// Backends call it from their one trampoline for every toolkit callback, so no exception crosses a toolkit frame.
class EventGuard {
public:
    virtual ~EventGuard() = default;
    virtual void Dispatch(const std::function<void()>& handler) noexcept = 0;
    // The system's settings changed (the regional settings, where the system says so): the application re-reads
    // what it takes from them, the decimal separator among them.
    virtual void SettingsChanged() noexcept = 0;
    // The program's first window is on the screen and nothing else is waiting: the work put off until then is done
    // (see WidgetSet::BuildsHiddenWindowsLate and BuildsHiddenPicturesLate).
    virtual void Idle() noexcept = 0;
};

// The backend itself: one instance, owned by TApplication.
class WidgetSet {
public:
    virtual ~WidgetSet() = default;
    // Connects to the display. Raises an error (a std::exception) with one clear line when there is none.
    virtual void Initialize(const std::string& programName) = 0;
    // The application title: the program's name for the desktop (icon name, taskbar) and every box's caption.
    virtual void SetApplicationTitle(const std::string& title) = 0;
    // The language of the program's texts (a language tag such as "pt-BR"), for screen readers.
    virtual void SetApplicationLanguage(const std::string& /*language*/) { }
    // The program icon, shown on every window (sizes as the icon file holds them).
    virtual void SetApplicationIcon(const std::vector<IconImage>& images) = 0;
    // Whether the windows not shown at start-up get their peers later: when first shown, or when the backend calls
    // EventGuard::Idle after the first window was drawn. Otherwise every window is made when it is created.
    virtual bool BuildsHiddenWindowsLate() const { return false; }
    // Whether a picture control hidden when its window is made gets its peer later: when first shown, or when the
    // backend calls EventGuard::Idle. Otherwise every control is made with its window.
    virtual bool BuildsHiddenPicturesLate() const { return false; }
    // Creates the peer of a window, hidden.
    virtual std::unique_ptr<FormPeer> CreateForm(FormEvents& events) = 0;
    // Create the peer of a control inside a window. place is the control's index among the window's controls in
    // the order they were created: a control is drawn over those before it and under those after it, and comes at
    // that place among them in the reading order, also when its peer is made late (BuildsHiddenPicturesLate).
    // A backend that makes every control's peer in that order (not BuildsHiddenPicturesLate) may ignore it.
    virtual std::unique_ptr<ButtonPeer> CreateButton(FormPeer& parent, ControlEvents& events, int place) = 0;
    virtual std::unique_ptr<EditPeer> CreateEdit(FormPeer& parent, ControlEvents& events, int place) = 0;
    virtual std::unique_ptr<ImagePeer> CreateImage(FormPeer& parent, ControlEvents& events, int place) = 0;
    virtual std::unique_ptr<LabelPeer> CreateLabel(FormPeer& parent, ControlEvents& events, int place) = 0;
    virtual std::unique_ptr<MemoPeer> CreateMemo(FormPeer& parent, ControlEvents& events, int place) = 0;
    // The font's pixel height on this screen for a font laid out at font.Height pixels (96 dpi).
    virtual int ScreenFontHeight(const TFont& font) = 0;
    // The text height (line height) of the font at the given screen pixel height; 13 for an 11-pixel "MS Sans
    // Serif" on a 96-dpi screen. The component layer scales a window by TextHeight / 13 when it is created.
    virtual int TextHeight(const TFont& screenFont) = 0;
    // Width and height of a text (lines split at LF) in the given screen font; with maxWidth > 0 the
    // lines are wrapped at word boundaries to fit it.
    virtual TRect MeasureText(const TFont& screenFont, const std::string& text, int maxWidth) = 0;
    // RGB of a colour, system colours resolved from the system's scheme.
    virtual TColor ResolveColor(TColor color) = 0;
    // A modal box captioned with the application title, centred on the screen, its text wrapped at about half the
    // screen width; the program's other windows take no input meanwhile. Returns when it has been dismissed.
    virtual void ShowMessageBox(MessageBoxKind kind, const std::string& text) = 0;
    // Runs the event loop until Quit.
    virtual void Run() = 0;
    // Ends Run after the current event; also ends any modal box's loop.
    virtual void Quit() = 0;
    // Handles the pending events and repaints, without waiting. For tests and for showing changes at once.
    virtual void ProcessMessages() = 0;
};

// The backend of this build (platform/ui/fltk/, platform/ui/win32/ or platform/ui/web/), which runs every toolkit
// callback through the guard it is given.
std::unique_ptr<WidgetSet> CreateWidgetSet(EventGuard& guard);
