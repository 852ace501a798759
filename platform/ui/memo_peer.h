#pragma once

#include "platform/ui/control_peer.h"

#include <string>

// The peer of a multi-line text. It reports the player's changes through ControlEvents::TextChangedByUser.
class MemoPeer : public virtual ControlPeer {
public:
    // The lines, each ended by LF, UTF-8.
    virtual void SetText(const std::string& text) = 0;
    // The background colour; system colours as in graphics.h.
    virtual void SetColor(TColor color) = 0;
};
