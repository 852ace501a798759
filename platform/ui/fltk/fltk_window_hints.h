#pragma once

#include "platform/ui/window_boxes.h"

#include <X11/Xlib.h>

// What top-level windows tell the window manager beyond what FLTK says: the title-bar boxes (Motif hints), the
// stay-on-top state, activation. The atoms are interned once, when the display opens, so that nothing here makes a
// round trip to the server: hints written right after FLTK maps a window reach the server before the window
// manager asks for them.
struct FltkAtoms {
    Atom MotifWmHints = None;
    Atom NetWmState = None;
    Atom NetWmStateAbove = None;
    Atom NetActiveWindow = None;
    Atom WmState = None;
    Atom NetFrameExtents = None;
    Atom NetRequestFrameExtents = None;
    Atom NetSupportingWmCheck = None;
    Atom NetSupported = None;
    Atom NetWmStateSkipTaskbar = None;
    Atom NetWmStateSkipPager = None;

    void Intern(Display* display);
};

// The boxes and functions a window offers in its title bar, as Motif hints.
void SetWindowBoxes(Display* display, Window window, const WindowBoxes& boxes, const FltkAtoms& atoms);

// The frame a window manager puts around a window: the widths of its four sides in pixels.
struct FrameExtents {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

// The frame the window manager would give a window of that size and those boxes, asked before any such window is
// mapped (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS on a window made for the question). All zero
// when no window manager runs (then a window has no frame) or when it does not answer such questions.
FrameExtents RequestFrameExtents(
    Display* display, const WindowBoxes& boxes, int width, int height, const FltkAtoms& atoms);
// Asks the window manager to add (or remove) the stay-on-top state.
void SendStayOnTop(Display* display, Window window, bool above, const FltkAtoms& atoms);
// Asks the window manager to leave a window it manages out of task lists and pagers.
void SendSkipTaskList(Display* display, Window window, const FltkAtoms& atoms);
// Asks the window manager to raise and activate the window.
void SendActivate(Display* display, Window window, const FltkAtoms& atoms);
// Whether the window is iconic (WM_STATE).
bool IsIconic(Display* display, Window window, const FltkAtoms& atoms);
// The window the window manager names as active on the root (_NET_ACTIVE_WINDOW): None when no window is active;
// false when the root has no such property (no window manager, or one that does not say).
bool ReadActiveWindow(Display* display, const FltkAtoms& atoms, Window& active);
