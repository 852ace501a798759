/*
 * Talks to an X11 window manager through window properties and client messages: title-bar boxes,
 * frame sizes, stacking, task lists and activation. Intern must fill the FltkAtoms first, because
 * the exported functions take their property and message names from it. State changes go out as
 * requests that the window manager may or may not follow, while the readers fetch properties and
 * free what Xlib hands them. RequestFrameExtents joins both directions: it asks about a temporary
 * window and waits for the property that answers.
 */
#include "platform/ui/fltk/fltk_window_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <poll.h>

namespace {

// The Motif-era hints that window managers still read for the title-bar boxes: five longs.
constexpr long HintFunctions = 1, HintDecorations = 2;
constexpr long FunctionResize = 2, FunctionMove = 4, FunctionMinimize = 8, FunctionMaximize = 16, FunctionClose = 32;
constexpr long DecorBorder = 2, DecorResizeHandle = 4, DecorTitle = 8, DecorMenu = 16, DecorMinimize = 32,
               DecorMaximize = 64;

// The message names the window it is about but goes to the root with the substructure masks, which
// is where a window manager listens. XSendEvent only queues it in Xlib's buffer, so it leaves with
// a later flush.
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

// With AnyPropertyType the type comes back as None just when the property is absent, so an
// existing one counts whatever its type or contents.
bool HasWindowProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(
            display, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &data)
        != Success)
        return false;
    if (data)
        XFree(data);
    return type != None;
}

// Whether a window's ATOM[] property (such as the root's _NET_SUPPORTED) holds the atom.
bool ListsAtom(Display* display, Window window, Atom property, Atom atom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units: the first 4096 atoms are searched, and one beyond them
    // counts as not listed.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data)
            != Success
        || !data)
        return false;
    bool listed = false;
    // Xlib delivers format 32 data as C longs, even where a long has 64 bits, so it can be read as
    // an array of Atom.
    if (format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !listed; ++i)
            listed = atoms[i] == atom;
    }
    XFree(data);
    return listed;
}

FrameExtents ReadFrameExtents(Display* display, Window window, const FltkAtoms& atoms)
{
    FrameExtents frame;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(
            display, window, atoms.NetFrameExtents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        // Any other shape leaves the frame at zero. The property's order is also the field order
        // of FrameExtents: 4, 4, 28, 4 gives a Top of 28.
        if (format == 32 && count == 4) {
            const long* sides = reinterpret_cast<const long*>(data);
            frame = { static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                static_cast<int>(sides[3]) };
        }
        XFree(data);
    }
    return frame;
}

} // namespace

void FltkAtoms::Intern(Display* display)
{
    // The order must match the assignments below, and the count 11 stands in both the array and
    // the call, so a new atom needs all of them changed. One call saves a round trip per name.
    char* names[] = { const_cast<char*>("_MOTIF_WM_HINTS"), const_cast<char*>("_NET_WM_STATE"),
        const_cast<char*>("_NET_WM_STATE_ABOVE"), const_cast<char*>("_NET_ACTIVE_WINDOW"),
        const_cast<char*>("WM_STATE"), const_cast<char*>("_NET_FRAME_EXTENTS"),
        const_cast<char*>("_NET_REQUEST_FRAME_EXTENTS"), const_cast<char*>("_NET_SUPPORTING_WM_CHECK"),
        const_cast<char*>("_NET_SUPPORTED"), const_cast<char*>("_NET_WM_STATE_SKIP_TASKBAR"),
        const_cast<char*>("_NET_WM_STATE_SKIP_PAGER") };
    Atom atoms[11] = {};
    XInternAtoms(display, names, 11, False, atoms);
    MotifWmHints = atoms[0];
    NetWmState = atoms[1];
    NetWmStateAbove = atoms[2];
    NetActiveWindow = atoms[3];
    WmState = atoms[4];
    NetFrameExtents = atoms[5];
    NetRequestFrameExtents = atoms[6];
    NetSupportingWmCheck = atoms[7];
    NetSupported = atoms[8];
    NetWmStateSkipTaskbar = atoms[9];
    NetWmStateSkipPager = atoms[10];
}

// Moving, border and title are on for each window; the boxes add their bits. With all boxes on,
// the function word is 62 and the decoration word 126; with Close alone they are 36 and 10.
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

FrameExtents RequestFrameExtents(
    Display* display, const WindowBoxes& boxes, int width, int height, const FltkAtoms& atoms)
{
    FrameExtents frame;
    Window root = DefaultRootWindow(display);
    // Without this test, a window manager that does not offer the request would cost the full wait
    // below.
    if (!HasWindowProperty(display, root, atoms.NetSupportingWmCheck)
        || !ListsAtom(display, root, atoms.NetSupported, atoms.NetRequestFrameExtents))
        return frame;

    // A window of the same size and boxes, never mapped, for the window manager to measure.
    Window question = XCreateSimpleWindow(
        display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0);
    // Must come before the first question, or the answer could change the property without an
    // event reaching this program.
    XSelectInput(display, question, PropertyChangeMask);
    SetWindowBoxes(display, question, boxes, atoms);
    // Equal minimum and maximum sizes mark the window as fixed, so the frame measured is the one a
    // fixed window gets.
    if (!boxes.Resizable) {
        XSizeHints sizes {};
        sizes.flags = PMinSize | PMaxSize;
        sizes.min_width = sizes.max_width = width;
        sizes.min_height = sizes.max_height = height;
        XSetWMNormalHints(display, question, &sizes);
    }

    // The answer comes as a change of that one property of the question window; nothing else is taken off the
    // queue. A window manager that is still starting may drop the question: it is asked again now and then; one
    // that never answers is not waited for long. Between looks at the queue the wait is on the connection, and only
    // once everything that had arrived has been looked at.
    struct Answer {
        Window Question;
        Atom Property;
    } answer { question, atoms.NetFrameExtents };
    // The atom is compared too, because the boxes and size hints set above also change properties
    // of this window. Xlib calls this while it searches the queue, so it must not call Xlib
    // itself.
    auto isAnswer = [](Display*, XEvent* event, XPointer data) -> Bool {
        const auto* wanted = reinterpret_cast<const Answer*>(data);
        return event->type == PropertyNotify && event->xproperty.window == wanted->Question
            && event->xproperty.atom == wanted->Property;
    };
    auto now = std::chrono::steady_clock::now();
    auto deadline = now + std::chrono::seconds(3);
    auto askAgain = now;
    while (now < deadline) {
        if (now >= askAgain) {
            SendState(display, question, atoms.NetRequestFrameExtents, 0, 0, 0, 0);
            askAgain = now + std::chrono::milliseconds(200);
        }
        XEvent event;
        // Flushes the question, reads what the server has sent and looks through the whole queue.
        if (XCheckIfEvent(display, &event, isAnswer, reinterpret_cast<XPointer>(&answer))) {
            frame = ReadFrameExtents(display, question, atoms);
            break;
        }
        // Sleeps until the next question or the deadline, whichever is nearer: 130 ms after a
        // question that is 70 ms. The floor of 1 ms keeps a remainder cut to zero from making this
        // a busy loop.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(std::min(askAgain, deadline) - now);
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, static_cast<int>(std::max<long long>(1, wait.count())));
        now = std::chrono::steady_clock::now();
    }
    // The question window's own property changes are of no use to anyone once it is gone.
    XEvent leftover;
    while (XCheckWindowEvent(display, question, PropertyChangeMask, &leftover)) { }
    XDestroyWindow(display, question);
    XFlush(display);
    return frame;
}

void SendStayOnTop(Display* display, Window window, bool above, const FltkAtoms& atoms)
{
    // The first value is the action: 1 adds the state, 0 removes it.
    SendState(display, window, atoms.NetWmState, above ? 1 : 0, static_cast<long>(atoms.NetWmStateAbove), 0, 1);
}

void SendSkipTaskList(Display* display, Window window, const FltkAtoms& atoms)
{
    // One message carries both atoms, so the two states are added together.
    SendState(display, window, atoms.NetWmState, 1, static_cast<long>(atoms.NetWmStateSkipTaskbar),
        static_cast<long>(atoms.NetWmStateSkipPager), 1);
}

void SendActivate(Display* display, Window window, const FltkAtoms& atoms)
{
    // The direct raise brings the window up even when no window manager is running to act on the
    // message.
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
    // A window without WM_STATE, such as one no window manager has taken over, counts as not
    // iconic.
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

bool ReadActiveWindow(Display* display, const FltkAtoms& atoms, Window& active)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Cleared first, so a false return also leaves None. True with None means that the window
    // manager reports no active window.
    active = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), atoms.NetActiveWindow, 0, 1, False, XA_WINDOW, &type,
            &format, &count, &after, &data)
            != Success
        || !data)
        return false;
    bool known = format == 32 && count == 1;
    if (known)
        active = static_cast<Window>(reinterpret_cast<long*>(data)[0]);
    XFree(data);
    return known;
}
