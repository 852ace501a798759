// The window probe of the FLTK backend: pixels read back from the X server, keys through FLTK's event dispatch.

#include "platform/ui/application.h"
#include "platform/ui/fltk/fltk_test_access.h"
#include "platform/ui/form.h"
#include "tests/support/fltk_event_wait.h"
#include "tests/support/fltk_key_events.h"
#include "tests/support/window_probe.h"

#include <FL/Fl.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Whether a viewable top-level window stacked above the window's own (its frame, under a window manager) overlaps
// it: the X server then gives that window's pixels for the covered part of a capture.
bool Obscured(Window window)
{
    Window root = 0, parent = 0, top = window;
    Window* children = nullptr;
    unsigned count = 0;
    // The window's ancestor among the root's children: its frame, or the window itself without a window manager.
    for (;;) {
        if (!XQueryTree(fl_display, top, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        top = parent;
    }
    XWindowAttributes own;
    if (!XGetWindowAttributes(fl_display, window, &own))
        return false;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(fl_display, window, root, 0, 0, &x, &y, &child);
    if (!XQueryTree(fl_display, root, &root, &parent, &children, &count))
        return false;
    bool above = false, covered = false;
    // Bottom to top: the windows after the window's own are above it.
    for (unsigned i = 0; i < count && !covered; ++i) {
        if (children[i] == top) {
            above = true;
            continue;
        }
        XWindowAttributes other;
        if (!above || !XGetWindowAttributes(fl_display, children[i], &other) || other.map_state != IsViewable
            || other.c_class == InputOnly)
            continue;
        covered = other.x < x + own.width && x < other.x + other.width + 2 * other.border_width
            && other.y < y + own.height && y < other.y + other.height + 2 * other.border_width;
    }
    if (children)
        XFree(children);
    return covered;
}

} // namespace

RgbImage CaptureClientArea(TForm& form)
{
    Fl_Window* window = &FltkWindowOf(form.Peer());
    RgbImage image;
    if (!window->shown())
        return image;
    Fl::flush();
    XSync(fl_display, False);
    // A window just hidden or lowered may still cover it for a moment (the window manager removes and restacks
    // frames in its own time); one that stays there is captured with it, as the screen shows it.
    FltkWaitUntil([window] { return !Obscured(fl_xid(window)); }, 5);
    // What such a window uncovered keeps its pixels until the window repaints it: the server's exposures are
    // handled and painted before the capture.
    XSync(fl_display, False);
    Fl::check();
    Fl::flush();
    XSync(fl_display, False);
    int width = window->w();
    int height = window->h();
    XImage* x = XGetImage(fl_display, fl_xid(window), 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
        AllPlanes, ZPixmap);
    if (!x)
        return image;
    image.Width = width;
    image.Height = height;
    image.Rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (!mask)
            return std::uint8_t { 0 };
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        unsigned long value = (pixel & mask) >> shift;
        unsigned long maximum = mask >> shift;
        return static_cast<std::uint8_t>(value * 255 / maximum);
    };
    std::size_t i = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned long pixel = XGetPixel(x, column, row);
            image.Rgb[i++] = channel(pixel, x->red_mask);
            image.Rgb[i++] = channel(pixel, x->green_mask);
            image.Rgb[i++] = channel(pixel, x->blue_mask);
        }
    XDestroyImage(x);
    return image;
}

void ShowAndSettle(TForm& form)
{
    form.Show();
    Fl_Window& window = FltkWindowOf(form.Peer());
    FltkAwait("the window '" + form.Caption() + "' to be mapped and painted",
        [&window] { return window.visible() && window.damage() == 0; });
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

TRect ControlBounds(TControl& control)
{
    Fl_Widget& widget = FltkWidgetOf(*control.Peer());
    return { widget.x(), widget.y(), widget.w(), widget.h() };
}

int StackingIndex(TControl& control)
{
    return FltkStackingIndex(*control.Peer());
}

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

// A key press through the FLTK tests' one key path (tests/support/fltk_key_events.h).
void SendKey(TForm& form, int keysym, const std::string& text, int state)
{
    PressKey(FltkWindowOf(form.Peer()), keysym, text, state);
}

Fl_Input_& InputOf(TControl& control)
{
    auto* input = dynamic_cast<Fl_Input_*>(&FltkWidgetOf(*control.Peer()));
    if (!input)
        throw std::logic_error(control.Name() + " is no text field");
    return *input;
}

} // namespace

void ActivateWindow(TForm& form)
{
    Fl_Window& window = FltkWindowOf(form.Peer());
    FltkGiveInputFocus(form.Peer());
    // The X server's FocusIn arrives when it arrives.
    FltkAwait("the input focus in the window '" + form.Caption() + "'",
        [&window] { return Fl::focus() && Fl::focus()->top_window() == &window; });
    Settle();
}

namespace {

Window otherWindow = 0;

} // namespace

void ActivateAnotherWindow(TForm& form)
{
    if (!otherWindow) {
        otherWindow = XCreateSimpleWindow(fl_display, DefaultRootWindow(fl_display), 0, 0, 60, 40, 0, 0, 0);
        XMapRaised(fl_display, otherWindow);
    }
    // The server maps a window without a window manager at once: viewable, it can take the focus.
    XSync(fl_display, False);
    XSetInputFocus(fl_display, otherWindow, RevertToPointerRoot, CurrentTime);
    XSync(fl_display, False);
    for (int i = 0; i < 200 && form.Active(); ++i)
        Fl::wait(0.05);
    Settle();
    if (form.Active())
        throw std::runtime_error("the form was not told that its window lost the input focus to another window");
}

void CloseAnotherWindow()
{
    if (!otherWindow)
        return;
    XDestroyWindow(fl_display, otherWindow);
    XSync(fl_display, False);
    otherWindow = 0;
    Settle();
}

TControl* FocusedControl(TForm& form)
{
    for (int i = 0; i < form.ControlCount(); ++i) {
        TControl& control = form.Controls(i);
        if (control.Peer() && &FltkWidgetOf(*control.Peer()) == Fl::focus())
            return &control;
    }
    return nullptr;
}

void PressKey(TForm& form, ProbeKey key)
{
    switch (key) {
    case ProbeKey::Tab:
        return SendKey(form, FL_Tab, "\t", 0);
    case ProbeKey::ShiftTab:
        return SendKey(form, FL_Tab, "\t", FL_SHIFT);
    case ProbeKey::Enter:
        return SendKey(form, FL_Enter, "\r", 0);
    case ProbeKey::KeypadEnter:
        return SendKey(form, FL_KP_Enter, "\r", 0);
    case ProbeKey::Space:
        return SendKey(form, ' ', " ", 0);
    case ProbeKey::Escape:
        return SendKey(form, FL_Escape, "\033", 0);
    case ProbeKey::Left:
        return SendKey(form, FL_Left, "", 0);
    case ProbeKey::Up:
        return SendKey(form, FL_Up, "", 0);
    case ProbeKey::Right:
        return SendKey(form, FL_Right, "", 0);
    case ProbeKey::Down:
        return SendKey(form, FL_Down, "", 0);
    }
    throw std::logic_error("unknown key");
}

void TypeText(TForm& form, const std::string& text)
{
    TypeText(FltkWindowOf(form.Peer()), text);
}

std::string ControlText(TControl& control)
{
    const char* value = InputOf(control).value();
    return value ? value : "";
}

TextSelection SelectedText(TControl& control)
{
    Fl_Input_& input = InputOf(control);
    const char* value = input.value();
    // FLTK counts bytes of UTF-8.
    auto characters
        = [value](int bytes) { return fl_utf_nb_char(reinterpret_cast<const unsigned char*>(value), bytes); };
    int from = std::min(input.position(), input.mark());
    int to = std::max(input.position(), input.mark());
    return { characters(from), characters(to) };
}
