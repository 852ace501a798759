#pragma once

#include <string>

class Fl_Window;

// Key presses as FLTK dispatches those that come from the X server: to the focused widget, then its parents, then
// as a shortcut; the events are then handled until the windows are settled. The one way the FLTK tests (the window
// probe of the window suite and the FLTK window tests) press keys.

// One key: its keysym, what it types (UTF-8) and the modifier state (FL_SHIFT and the like) during the press.
// Whether a widget used it (false: it went on to the toolkit's own handling of keys nobody took).
bool PressKey(Fl_Window& window, int keysym, const std::string& text = "", int state = 0);
// Each character of a UTF-8 text as one key press: Latin-1 ones with their own keysym, others with the X server's
// Unicode keysym.
void TypeText(Fl_Window& window, const std::string& text);
