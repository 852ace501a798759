#pragma once

#include "platform/ui/web/web_event_loop.h"
#include "platform/ui/widgetset.h"

class WebFormPeer;
class WebWidgetSet;

// A control of a window on the page: a <button>, an <input>, a <textarea>, a text element or a canvas for a
// picture (web_desktop.js), chosen by the kind.
class WebControlPeer : public ControlPeer, public WebEventTarget {
public:
    WebControlPeer(WebWidgetSet& widgets, ControlKind kind, WebFormPeer& form, ControlEvents& events);
    ~WebControlPeer() override;
    WebControlPeer(const WebControlPeer&) = delete;
    WebControlPeer& operator=(const WebControlPeer&) = delete;

    int Id() const { return id_; }

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetText(const std::string& text) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetAlignment(TAlignment alignment) override;
    void SetWordWrap(bool wordWrap) override;
    void SetTransparent(bool transparent) override;
    void SetUpperCase(bool upperCase) override;
    void SetCtl3D(bool ctl3D) override;
    void SetPicture(const RgbImage* picture, bool centre) override;
    void SetFocus() override;

    void OnEvent(WebEventType type, const std::int32_t* values, const std::string& text) override;

private:
    WebWidgetSet& widgets_;
    ControlEvents& events_;
    int id_ = 0;
};
