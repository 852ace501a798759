#pragma once

#include <FL/Fl.H>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

// Handles events until the condition holds, for at most the seconds given; false when it still does not hold then.
// A deadline in time, not a count of event rounds: on a loaded machine events come fast and the rounds run out
// long before the X server has answered.
inline bool FltkWaitUntil(const std::function<bool()>& condition, double seconds = 30)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        Fl::wait(0.05);
    }
    return true;
}

// The same, failing with an error that names what was awaited.
inline void FltkAwait(const std::string& what, const std::function<bool()>& condition, double seconds = 30)
{
    if (!FltkWaitUntil(condition, seconds))
        throw std::runtime_error("still waiting after " + std::to_string(static_cast<int>(seconds)) + " s for " + what);
}
