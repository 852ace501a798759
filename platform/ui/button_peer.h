#pragma once

#include "platform/ui/control_peer.h"

#include <string>

// The peer of a push button. It reports presses through ControlEvents::Clicked.
class ButtonPeer : public virtual ControlPeer {
public:
    // The caption, UTF-8.
    virtual void SetCaption(const std::string& caption) = 0;
};
