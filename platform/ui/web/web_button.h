#pragma once

#include "platform/ui/button_peer.h"
#include "platform/ui/web/web_control.h"

// A push button: a <button> of the page in the classic look; a click, Space, or the form's Enter press it.
class WebButtonPeer : public ButtonPeer, public WebControlPeer {
public:
    WebButtonPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place);

    void SetCaption(const std::string& caption) override;
};
