#pragma once

#include "platform/ui/widgetset.h"

#include <string>
#include <string_view>

// A picture: an uncompressed 24-bit bitmap, decoded when it is loaded.
class TBitmap {
public:
    // Decodes the embedded resource of that name (a file of resources/). Raises Exception when the resource is
    // missing or is not a well-formed 24-bit BMP.
    void LoadFromResourceName(const std::string& name);
    // Decodes BMP bytes; name is used in error messages.
    void LoadFromBytes(std::string_view bytes, const std::string& name);

    bool Empty() const { return image_.Width == 0; }
    int Width() const { return image_.Width; }
    int Height() const { return image_.Height; }
    const RgbImage& Image() const { return image_; }

private:
    RgbImage image_;
};
