#pragma once

#include "platform/ui/control_peer.h"

// The peer of a picture control.
class ImagePeer : public virtual ControlPeer {
public:
    // The picture (nullptr for none), drawn unscaled at the top-left, or centred when centre is true. The picture
    // stays alive until the next call or the peer's end.
    virtual void SetPicture(const RgbImage* picture, bool centre) = 0;
};
