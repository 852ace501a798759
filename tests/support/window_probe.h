#pragma once

#include "platform/ui/graphics.h"

#include <string>

class TControl;
class TForm;

// What a window test reads of a backend beyond what the components themselves say, implemented once per backend in
// test-support code (fltk_window_probe.cpp, win32_window_probe.cpp, web_window_probe.cpp): the production peers carry
// none of it. The window tests written against it (tests/window/) run on every backend.

// Shows the form and handles events until its window is mapped and painted.
void ShowAndSettle(TForm& form);
// The pixels of the form's client area as they are on the screen now, after painting what is pending; empty while
// the window is not shown.
RgbImage CaptureClientArea(TForm& form);
// The control's place and size as the toolkit has them, in client pixels of its window.
TRect ControlBounds(TControl& control);
// The control's place in its window's drawing order: a control with a higher index is drawn over one with a lower.
int StackingIndex(TControl& control);

// Gives the window the input focus, as a window manager does when it activates a window, and handles events until
// the toolkit has focused a control in it.
void ActivateWindow(TForm& form);
// The control that has the toolkit's input focus, if it is one of the form's.
TControl* FocusedControl(TForm& form);
// Opens a plain window that is none of the program's and gives it the input focus, as another program's window takes
// it, and handles events until the form has heard that its window is no longer the active one; closes it again.
// Nothing gives the focus back to the form's window: the test does, as a window manager would (ActivateWindow).
void ActivateAnotherWindow(TForm& form);
void CloseAnotherWindow();

// The keys the window tests press.
enum class ProbeKey { Tab, ShiftTab, Enter, KeypadEnter, Space, Escape, Left, Up, Right, Down };
// Presses and releases the key in the form's focused control.
void PressKey(TForm& form, ProbeKey key);
// Types each character of a UTF-8 text as one key press into the form's focused control.
void TypeText(TForm& form, const std::string& text);

// The text the toolkit shows in a field (UTF-8).
std::string ControlText(TControl& control);
// The selected part of a field's text, in characters from its start (Start == End: nothing is selected).
struct TextSelection {
    int Start = 0;
    int End = 0;
    bool operator==(const TextSelection&) const = default;
};
TextSelection SelectedText(TControl& control);
