/*
 * Fills the picture from BMP data, with embedded resources taking the same path as plain bytes.
 */
#include "platform/ui/bitmap.h"

#include "platform/rtl/resources.h"
#include "platform/ui/formats/bmp_decoder.h"

void TBitmap::LoadFromResourceName(const std::string& name)
{
    LoadFromBytes(FindEmbeddedResource(name), name);
}

void TBitmap::LoadFromBytes(std::string_view bytes, const std::string& name)
{
    // Decoding comes first, so an exception leaves the previous picture unchanged.
    DecodedBitmap decoded = DecodeBmp(bytes, name);
    image_.Width = decoded.Width;
    image_.Height = decoded.Height;
    image_.Rgb = std::move(decoded.Rgb);
}
