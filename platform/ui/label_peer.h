#pragma once

#include "platform/ui/control_peer.h"

#include <string>

// The peer of a static text.
class LabelPeer : public virtual ControlPeer {
public:
    // The caption, UTF-8; lines end with LF.
    virtual void SetCaption(const std::string& caption) = 0;
    // The background colour, unless transparent; system colours as in graphics.h.
    virtual void SetColor(TColor color) = 0;
    virtual void SetAlignment(TAlignment alignment) = 0;
    virtual void SetWordWrap(bool wordWrap) = 0;
    // Whether the parent's background shows through.
    virtual void SetTransparent(bool transparent) = 0;
};
