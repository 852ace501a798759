#include "tests/gui/window_state.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

std::vector<std::string> NetWmStates(Fl_Window& window)
{
    std::vector<std::string> names;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(fl_display, fl_xid(&window), XInternAtom(fl_display, "_NET_WM_STATE", False), 0, 64, False,
            XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (format == 32)
            for (unsigned long i = 0; i < count; ++i) {
                char* name = XGetAtomName(fl_display, reinterpret_cast<Atom*>(data)[i]);
                names.emplace_back(name ? name : "");
                if (name)
                    XFree(name);
            }
        XFree(data);
    }
    return names;
}

bool IsManaged(Fl_Window& window)
{
    Atom wmState = XInternAtom(fl_display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(
            fl_display, fl_xid(&window), wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data)
        != Success)
        return false;
    if (data)
        XFree(data);
    return type == wmState && count >= 1;
}

bool IsTransient(Fl_Window& window)
{
    ::Window owner = None;
    return XGetTransientForHint(fl_display, fl_xid(&window), &owner) != 0;
}

std::pair<int, int> ServerSize(Fl_Window& window)
{
    XSync(fl_display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(fl_display, fl_xid(&window), &attributes))
        return { -1, -1 };
    return { attributes.width, attributes.height };
}
