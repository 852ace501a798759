#pragma once

#include "platform/ui/graphics.h"

class TControl;
class TForm;

// What a window test reads of a backend beyond what the components themselves say, implemented once per backend in
// test-support code (fltk_window_probe.cpp, win32_window_probe.cpp): the production peers carry none of it. The
// window tests written against it (tests/window/) run on every backend.

// Shows the form and handles events until its window is mapped and painted.
void ShowAndSettle(TForm& form);
// The pixels of the form's client area as they are on the screen now, after painting what is pending; empty while
// the window is not shown.
RgbImage CaptureClientArea(TForm& form);
// The control's place and size as the toolkit has them, in client pixels of its window.
TRect ControlBounds(TControl& control);
// The control's place in its window's drawing order: a control with a higher index is drawn over one with a lower.
int StackingIndex(TControl& control);
