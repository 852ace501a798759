#pragma once

#include "platform/ui/control_peer.h"
#include "platform/ui/web/web_event_loop.h"

class WebFormPeer;
class WebWidgetSet;

// What every control of a window on the page has (web_controls.js): the element's bounds, visibility, enabled
// state, font and focus, and the control's events. Each kind adds its own setters (web_button.h, web_edit.h,
// web_image.h, web_label.h, web_memo.h).
class WebControlPeer : public virtual ControlPeer, public WebEventTarget {
public:
    // kind names the page's element: "button", "edit", "image", "label", "memo".
    WebControlPeer(WebWidgetSet& widgets, const char* kind, WebFormPeer& form, ControlEvents& events, int place);
    ~WebControlPeer() override;
    WebControlPeer(const WebControlPeer&) = delete;
    WebControlPeer& operator=(const WebControlPeer&) = delete;

    int Id() const { return id_; }

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetFocus() override;
    void ReturnFocus() override;
    void SetAccessibleName(const std::string& name) override;
    void SetAccessibleDescription(const std::string& description) override;

    void OnEvent(WebEventType type, const std::int32_t* values, const std::string& text) override;

protected:
    WebWidgetSet& Widgets() const { return widgets_; }

private:
    WebWidgetSet& widgets_;
    ControlEvents& events_;
    int id_ = 0;
};
