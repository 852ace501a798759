#include "platform/ui/fltk/fltk_window_hints.h"

#include <X11/Xutil.h>

namespace {

// The Motif-era hints that window managers still read for the title-bar boxes: five longs.
constexpr long HintFunctions = 1, HintDecorations = 2;
constexpr long FunctionResize = 2, FunctionMove = 4, FunctionMinimize = 8, FunctionMaximize = 16, FunctionClose = 32;
constexpr long DecorBorder = 2, DecorResizeHandle = 4, DecorTitle = 8, DecorMenu = 16, DecorMinimize = 32,
               DecorMaximize = 64;

void SendState(Display* display, Window window, Atom type, long a, long b, long c, long d)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = a;
    event.xclient.data.l[1] = b;
    event.xclient.data.l[2] = c;
    event.xclient.data.l[3] = d;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

void FltkAtoms::Intern(Display* display)
{
    char* names[] = { const_cast<char*>("_MOTIF_WM_HINTS"), const_cast<char*>("_NET_WM_STATE"),
        const_cast<char*>("_NET_WM_STATE_ABOVE"), const_cast<char*>("_NET_ACTIVE_WINDOW"),
        const_cast<char*>("WM_STATE") };
    Atom atoms[5] = {};
    XInternAtoms(display, names, 5, False, atoms);
    MotifWmHints = atoms[0];
    NetWmState = atoms[1];
    NetWmStateAbove = atoms[2];
    NetActiveWindow = atoms[3];
    WmState = atoms[4];
}

void SetWindowBoxes(Display* display, Window window, const WindowBoxes& boxes, const FltkAtoms& atoms)
{
    long hints[5] = { HintFunctions | HintDecorations, FunctionMove, DecorBorder | DecorTitle, 0, 0 };
    if (boxes.Resizable) {
        hints[1] |= FunctionResize;
        hints[2] |= DecorResizeHandle;
    }
    if (boxes.Close)
        hints[1] |= FunctionClose;
    if (boxes.Menu)
        hints[2] |= DecorMenu;
    if (boxes.Minimize) {
        hints[1] |= FunctionMinimize;
        hints[2] |= DecorMinimize;
    }
    if (boxes.Maximize) {
        hints[1] |= FunctionMaximize;
        hints[2] |= DecorMaximize;
    }
    XChangeProperty(display, window, atoms.MotifWmHints, atoms.MotifWmHints, 32, PropModeReplace,
        reinterpret_cast<unsigned char*>(hints), 5);
}

void SendStayOnTop(Display* display, Window window, bool above, const FltkAtoms& atoms)
{
    SendState(display, window, atoms.NetWmState, above ? 1 : 0, static_cast<long>(atoms.NetWmStateAbove), 0, 1);
}

void SendActivate(Display* display, Window window, const FltkAtoms& atoms)
{
    XRaiseWindow(display, window);
    SendState(display, window, atoms.NetActiveWindow, 1, CurrentTime, 0, 0);
}

bool IsIconic(Display* display, Window window, const FltkAtoms& atoms)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool iconic = false;
    if (XGetWindowProperty(
            display, window, atoms.WmState, 0, 2, False, atoms.WmState, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (format == 32 && count >= 1)
            iconic = reinterpret_cast<long*>(data)[0] == IconicState;
        XFree(data);
    }
    return iconic;
}
