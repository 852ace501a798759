#pragma once

#include "board/unit1.h"
#include "info/unit2.h"
#include "info/unit3.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The tests of the help and about windows run on the program's own start-up: the application object with its
// title, then Form1, Form2 and Form3 created in that order, the board window shown as the event loop shows it.
// The start-up is done once per test process; every test leaves the help and about windows hidden again.
class InfoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The messages of the errors that escaped a handler since the test began (the application's guard).
    static std::vector<std::string>& Errors();
};

class Fl_Window;

// Whether FLTK's keyboard focus is in the window (on it or on one of its widgets): where a key press goes.
bool FocusIsIn(Fl_Window& window);

// Handles events until the condition holds; false when it still does not after 30 s.
bool SettleUntil(const std::function<bool()>& condition);
