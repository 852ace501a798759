#pragma once

#include "platform/ui/form.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class TApplication;

// One application object, titled as the program titles it, and the board window for a whole test program, as the
// program has them. Errors that reach the application are kept for the tests to read. `show` puts the board on
// screen the way the test program judges it (shown and settled, or shown and painted); `more` makes further windows
// first where a test program needs them.
class BoardEnvironment : public ::testing::Environment {
public:
    explicit BoardEnvironment(std::function<void(TForm&)> show, std::function<void()> more = {});
    void SetUp() override;
    void TearDown() override;

    static std::vector<std::string>& Errors();

private:
    std::function<void(TForm&)> show_;
    std::function<void()> more_;
    TApplication* application_ = nullptr;
};
