#pragma once

#include "platform/ui/image_peer.h"
#include "platform/ui/web/web_control.h"

// A picture control: a canvas of the page at device pixels, each picture pixel drawn without smoothing.
class WebImagePeer : public ImagePeer, public WebControlPeer {
public:
    WebImagePeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place);

    void SetPicture(const RgbImage* picture, bool centre) override;
};
