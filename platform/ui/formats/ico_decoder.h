#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One image of an icon file: rows from the top down, four bytes R, G, B, A per pixel. BitCount is the depth the
// image is stored at (1, 4 and 8 through a palette, 24, 32); the palette images are expanded here.
struct IconImage {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    std::vector<std::uint8_t> Rgba;
};

// The most images an icon file may hold here.
inline constexpr int MaxIconImages = 256;

// Decodes a .ico file of BMP-in-ICO images (1, 4, 8, 24 or 32 bits per pixel, the AND mask giving the transparency
// of all but the 32-bit images, which carry their own alpha). The images come back in file order. PNG-compressed
// images, anything malformed and anything else raise Exception "<name>: <reason>".
std::vector<IconImage> DecodeIco(std::string_view bytes, const std::string& name);
