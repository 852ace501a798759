#pragma once

#include <string>
#include <utility>
#include <vector>

class Fl_Window;

// What the window manager was told about a shown window, read back from its X properties (kept apart from the tests
// so that X's macros stay out of them).

// The names of the states in _NET_WM_STATE.
std::vector<std::string> NetWmStates(Fl_Window& window);
// Whether the window manager manages the window (it has WM_STATE).
bool IsManaged(Fl_Window& window);
// Whether the window is transient for another one (WM_TRANSIENT_FOR).
bool IsTransient(Fl_Window& window);
// The window's size as the X server has it, once the requests sent so far have reached it: the window manager's
// answer to the last resize it has taken.
std::pair<int, int> ServerSize(Fl_Window& window);
