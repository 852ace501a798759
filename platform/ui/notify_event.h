#pragma once

#include <functional>

// An event handler: a method of the form bound by name from the window description.
using TNotifyEvent = std::function<void()>;
