#pragma once

#include "platform/ui/control_peer.h"

#include <string>

// The peer of a one-line edit field. It reports the player's changes through ControlEvents::TextChangedByUser.
class EditPeer : public virtual ControlPeer {
public:
    // The text, UTF-8.
    virtual void SetText(const std::string& text) = 0;
    // The background colour; system colours as in graphics.h.
    virtual void SetColor(TColor color) = 0;
    // Letters typed or pasted are turned into capitals (accented letters too).
    virtual void SetUpperCase(bool upperCase) = 0;
    // Flat one-pixel border (false) or the sunken 3-D border (true).
    virtual void SetCtl3D(bool ctl3D) = 0;
};
