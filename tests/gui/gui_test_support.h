#pragma once

#include "platform/ui/form.h"
#include "platform/ui/widgetset.h"
#include "tests/support/fltk_key_events.h"

#include <gtest/gtest.h>
#include <string>

class Fl_Widget;
class TApplication;
class Fl_Window;

// Helpers of the window tests: the FLTK widgets behind the components, keys sent through FLTK's event dispatch
// (tests/support/fltk_key_events.h), pixels read back from the screen.

Fl_Widget& WidgetOf(TControl& control);
Fl_Window& WindowOf(TForm& form);

// Shows the form and handles events until its window is mapped and painted.
void ShowAndPaint(TForm& form);
// Handles pending events and repaints.
void Settle();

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
