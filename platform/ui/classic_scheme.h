#pragma once

#include "platform/ui/graphics.h"

// The system colours of the classic ("Windows Standard") scheme, for the backends whose platform has no scheme of
// its own to take them from: the button face silver, the window white, every other system colour black. Any other
// colour is its own RGB.
constexpr TColor ClassicSchemeColor(TColor color)
{
    if (!IsSystemColor(color))
        return color;
    switch (color) {
    case clBtnFace:
        return 0xC0C0C0;
    case clWindow:
        return 0xFFFFFF;
    default:
        return 0x000000;
    }
}
