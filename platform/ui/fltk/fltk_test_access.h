#pragma once

// What the window tests read of the FLTK backend, without the X11 headers (whose macros, Button1 among them,
// collide with the forms' member names).

class ControlPeer;
class Fl_Widget;
class Fl_Window;
class FormPeer;

// The FLTK widget of a control peer.
Fl_Widget& FltkWidgetOf(ControlPeer& peer);
// The FLTK window of a form peer.
Fl_Window& FltkWindowOf(FormPeer& peer);
// The control's place in its window's drawing order (0 is drawn first).
int FltkStackingIndex(ControlPeer& peer);
// Gives the window the X input focus, as a window manager does when it activates a window.
void FltkGiveInputFocus(FormPeer& peer);
