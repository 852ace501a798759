#pragma once

#include "platform/ui/web/web_event_loop.h"
#include "platform/ui/widgetset.h"

#include <string>

class WebWidgetSet;

// A modal box on the page: captioned with the application title, the text, one OK button (the stop icon for the
// error box). Run takes the page's events in a nested loop until the box is dismissed; the page keeps every other
// window from taking input meanwhile.
class WebMessageBox : public WebEventTarget {
public:
    WebMessageBox(WebWidgetSet& widgets, MessageBoxKind kind, const std::string& text);
    ~WebMessageBox() override;
    WebMessageBox(const WebMessageBox&) = delete;
    WebMessageBox& operator=(const WebMessageBox&) = delete;

    void Run();
    void OnEvent(WebEventType type, const std::int32_t* values, const std::string& text) override;

private:
    WebWidgetSet& widgets_;
    int id_ = 0;
    bool dismissed_ = false;
};
