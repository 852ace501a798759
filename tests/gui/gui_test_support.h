#pragma once

#include "platform/ui/form.h"
#include "platform/ui/widgetset.h"
#include "tests/support/fltk_key_events.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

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

// Ends the test program, saying what it waited for, when the scope is still open after the seconds given: a wait
// that would never end (a loop blocked on the X server) fails the run instead of stalling it until ctest's limit.
class Deadline {
public:
    explicit Deadline(std::string what, double seconds = 60);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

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
