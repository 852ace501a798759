#pragma once

#include "platform/ui/label_peer.h"
#include "platform/ui/web/web_control.h"

// A static text: a text element of the page, its lines kept as they are.
class WebLabelPeer : public LabelPeer, public WebControlPeer {
public:
    WebLabelPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place);

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetAlignment(TAlignment alignment) override;
    void SetWordWrap(bool wordWrap) override;
    void SetTransparent(bool transparent) override;
};
