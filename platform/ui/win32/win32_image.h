#pragma once

#include "platform/ui/win32/win32_control.h"

#include <cstdint>
#include <vector>

// A picture: an owner-drawn STATIC that paints the picture unscaled at its top-left corner, or centred.
class Win32ImagePeer : public Win32ControlPeer, public ImagePeer {
public:
    Win32ImagePeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);

    void SetPicture(const RgbImage* picture, bool centre) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    int width_ = 0;
    int height_ = 0;
    // Top-down rows of B, G, R, 0 pixels, as a 32-bit DIB holds them.
    std::vector<std::uint8_t> bgrx_;
    bool centre_ = false;
};
