#pragma once

#include "platform/ui/formats/ico_decoder.h"

#include <algorithm>
#include <vector>

// The images of the program icon that a desktop without icons of its own kind puts on the program's windows: the
// true-colour (32-bit) images of each size when the icon has them, otherwise all of them.
inline std::vector<const IconImage*> WindowIconImages(const std::vector<IconImage>& images)
{
    const bool trueColour
        = std::any_of(images.begin(), images.end(), [](const IconImage& image) { return image.BitCount == 32; });
    std::vector<const IconImage*> chosen;
    for (const IconImage& image : images)
        if (!trueColour || image.BitCount == 32)
            chosen.push_back(&image);
    return chosen;
}
