#pragma once

// The backend interface of the component layer. The components (TForm, TButton, ...) hold their own state and push
// every change down through these peers; the toolkit's events come back up as the neutral calls of FormEvents and
// ControlEvents. One backend implements it per platform, chosen by CMake at build time: platform/ui/fltk/ on Linux,
// platform/ui/win32/ on Windows, with file names that mirror each other (fltk_button.cpp, win32_button.cpp).
// No toolkit or system header is included by this file or by any other header of platform/ui/.

#include "platform/ui/formats/ico_decoder.h"
#include "platform/ui/graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Pixels of a picture, top-down rows, three bytes R, G, B per pixel.
struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
};

// The images of the program icon are IconImage of the icon reader (top-down rows, four bytes R, G, B, A per pixel).

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// The boxes of a title bar. biSystemMenu is the close box (and, where the system has one, the window menu).
struct TBorderIcons {
    bool biSystemMenu = true;
    bool biMinimize = true;
    bool biMaximize = true;
    bool biHelp = false;

    bool operator==(const TBorderIcons&) const = default;
};

enum class ControlKind { Button, Edit, Image, Label, Memo };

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
};

// Calls from a window peer up to its TForm. Always called through the EventGuard.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    // The player asked to close the window (close box, Alt+F4, the window menu). The form decides what happens.
    virtual void CloseAsked() = 0;
    // The window became the active window.
    virtual void Activated() = 0;
    // The window was moved or resized by the player or the window manager: the client rectangle on the screen.
    virtual void BoundsChanged(const TRect& clientOnScreen) = 0;
};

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

// The peer of one control. Every setter may be called at any time after creation; the component replays its
// whole state right after creating the peer. Setters that do not apply to a kind are never called for it.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Position and size in client pixels of the parent window (already scaled by the component layer).
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The caption of a button or label, the text of an edit, the lines of a memo joined with CR LF. UTF-8.
    virtual void SetText(const std::string& text) = 0;
    // The font, with Height already scaled to the screen (pixels).
    virtual void SetFont(const TFont& font) = 0;
    // The background colour (edit, label, memo); system colours as in graphics.h.
    virtual void SetColor(TColor color) = 0;
    // Label: text alignment, word wrap, and whether the parent's background shows through.
    virtual void SetAlignment(TAlignment alignment) = 0;
    virtual void SetWordWrap(bool wordWrap) = 0;
    virtual void SetTransparent(bool transparent) = 0;
    // Edit: letters typed or pasted are turned into capitals (accented letters too).
    virtual void SetUpperCase(bool upperCase) = 0;
    // Edit, memo: flat one-pixel border (false) or the sunken 3-D border (true).
    virtual void SetCtl3D(bool ctl3D) = 0;
    // Image: the picture (nullptr for none), drawn unscaled at the top-left, or centred when centre is true.
    virtual void SetPicture(const RgbImage* picture, bool centre) = 0;
    // Gives the control the keyboard focus.
    virtual void SetFocus() = 0;
};

// The peer of one top-level window.
class FormPeer {
public:
    virtual ~FormPeer() = default;
    // The title bar text. UTF-8.
    virtual void SetCaption(const std::string& caption) = 0;
    // Border style and title-bar boxes; bsDialog and bsSingle are not resizable.
    virtual void SetBorder(TFormBorderStyle style, TBorderIcons icons) = 0;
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
    // The focusable controls in tab order; Tab and Shift+Tab move between the visible, enabled ones, and the first
    // one gets the focus when the window becomes active with no focused control.
    virtual void SetTabOrder(const std::vector<ControlPeer*>& controls) = 0;
    // Maps the window (and raises it); hides it. Hiding keeps the peer and its position.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Brings a shown window to the front without changing whether it is minimised.
    virtual void BringToFront() = 0;
    // Whether the window is minimised (iconic) now.
    virtual bool IsMinimized() = 0;
    // The pixels of the client area as they are on the screen now, after painting what is pending (for tests).
    virtual RgbImage CaptureClientArea() = 0;
};

// The backend itself: one instance, owned by TApplication.
class WidgetSet {
public:
    virtual ~WidgetSet() = default;
    // Connects to the display. Raises Exception with one clear line when there is none.
    virtual void Initialize(const std::string& programName) = 0;
    // The guard every toolkit callback runs through.
    virtual void SetEventGuard(EventGuard* guard) = 0;
    // The application title: the program's name for the desktop (icon name, taskbar) and every box's caption.
    virtual void SetApplicationTitle(const std::string& title) = 0;
    // The program icon, shown on every window (sizes as the icon file holds them).
    virtual void SetApplicationIcon(const std::vector<IconImage>& images) = 0;
    // Creates the peer of a window, hidden.
    virtual std::unique_ptr<FormPeer> CreateForm(FormEvents& events) = 0;
    // Creates the peer of a control inside a window, in creation order: later ones are drawn over earlier ones.
    virtual std::unique_ptr<ControlPeer> CreateControl(ControlKind kind, FormPeer& parent, ControlEvents& events) = 0;
    // The font's pixel height on this screen for a font laid out at font.Height pixels (96 dpi).
    virtual int ScreenFontHeight(const TFont& font) = 0;
    // The text height (line height) of the font at the given screen pixel height; 13 for an 11-pixel "MS Sans
    // Serif" on a 96-dpi screen. The component layer scales a window by TextHeight / 13 when it is created.
    virtual int TextHeight(const TFont& screenFont) = 0;
    // Width and height of a text (lines split at LF, CR LF ignored) in the given screen font; with maxWidth > 0 the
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

// The backend of this build (platform/ui/fltk/ or platform/ui/win32/).
std::unique_ptr<WidgetSet> CreateWidgetSet();
