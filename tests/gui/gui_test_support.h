#pragma once

#include "platform/ui/form.h"
#include "platform/ui/widgetset.h"

#include <gtest/gtest.h>
#include <string>

class Fl_Widget;
class TApplication;
class Fl_Window;

// Helpers of the window tests: the FLTK widgets behind the components, keys sent through FLTK's event dispatch,
// pixels read back from the screen.

Fl_Widget& WidgetOf(TControl& control);
Fl_Window& WindowOf(TForm& form);

// Shows the form and handles events until its window is mapped and painted.
void ShowAndPaint(TForm& form);
// Handles pending events and repaints.
void Settle();

// Sends a key press to the window with the focus, as FLTK dispatches one from the X server: first to the focused
// widget, then its parents, then as a shortcut. text is what the key types (UTF-8).
void PressKey(Fl_Window& window, int keysym, const std::string& text = "", int state = 0);
// Types each character of a UTF-8 text as one key press.
void TypeText(Fl_Window& window, const std::string& text);
// Puts the text on FLTK's paste path into the focused widget (what Ctrl+V or a middle click delivers).
void PasteText(Fl_Window& window, const std::string& text);

// The pixel at (x, y) of a captured image, as 0xRRGGBB.
unsigned PixelAt(const RgbImage& image, int x, int y);

// The one application object, titled as the program titles it, for test programs that build their own forms.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    TApplication* application_ = nullptr;
};
