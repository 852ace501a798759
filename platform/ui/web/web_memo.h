#pragma once

#include "platform/ui/memo_peer.h"
#include "platform/ui/web/web_control.h"

// A multi-line text: a <textarea> of the page.
class WebMemoPeer : public MemoPeer, public WebControlPeer {
public:
    WebMemoPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place);

    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
};
