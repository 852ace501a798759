#pragma once

#include "platform/ui/edit_peer.h"
#include "platform/ui/web/web_control.h"

// A one-line field: an <input> of the page, so that the browser's typing, selection, paste and accessibility work.
class WebEditPeer : public EditPeer, public WebControlPeer {
public:
    WebEditPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place);

    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
    void SetUpperCase(bool upperCase) override;
    void SetCtl3D(bool ctl3D) override;
};
