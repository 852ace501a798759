#pragma once

// The events of the page, as web_desktop.js queues them: one neutral event at a time, taken by the program's loop
// (and by a box's nested loop) and handed to the window, control or box it names.

#include <cstdint>
#include <string>

enum class WebEventType : std::int32_t {
    Clicked = 1,
    TextChanged = 2,
    FocusEntered = 3,
    CloseAsked = 4,
    BoundsChanged = 6,
    BoxDismissed = 7,
    SettingsChanged = 8,
    KeyPressed = 9, // values: the TNavigationKey, whether Shift was down
    Activated = 10,
    Deactivated = 11,
    Idle = 12, // no target: the first window has been drawn (web_startup.js)
};

// Filled by the page (web_page.js); the layout is shared with it.
struct WebEvent {
    WebEventType Type {};
    std::int32_t Target = 0;
    std::int32_t Values[4] {};
    char* Text = nullptr; // malloc'd by the page, or null
};

// A window, control or box that events of the page name by its id.
class WebEventTarget {
public:
    virtual ~WebEventTarget() = default;
    virtual void OnEvent(WebEventType type, const std::int32_t* values, const std::string& text) = 0;
};
