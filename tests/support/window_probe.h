#pragma once

#include "platform/ui/graphics.h"

class TForm;

// What a window test reads of a backend beyond what the components themselves say, implemented once per backend in
// test-support code (fltk_window_probe.cpp, win32_window_probe.cpp): the production peers carry none of it.

// The pixels of the form's client area as they are on the screen now, after painting what is pending; empty while
// the window is not shown.
RgbImage CaptureClientArea(TForm& form);
