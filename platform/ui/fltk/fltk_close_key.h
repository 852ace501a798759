#pragma once

#include <FL/Fl.H>

// Whether the key event FLTK is dispatching is Alt+F4, a window's close command on the system the program was written
// for. A window manager binds it first and turns it into a close request; one that has not grabbed the key at that
// moment (openbox was seen to pass it on, about once in fifty loaded runs right after it activated a window) leaves
// it to the window.
inline bool IsCloseKey()
{
    return Fl::event_key() == FL_F + 4 && Fl::event_state(FL_ALT) && !Fl::event_state(FL_CTRL | FL_META);
}
