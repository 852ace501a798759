#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A picture in memory: rows from the top down, three bytes R, G, B per pixel, no padding.
struct DecodedBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
};

// The largest width or height a BMP may have here; anything larger is refused before any allocation.
inline constexpr int MaxBmpSide = 16384;

// Decodes an uncompressed 24-bit BMP (a BITMAPINFOHEADER or one of its longer successors), its rows stored
// bottom-up or, with a negative height, top-down, each padded to four bytes. Any other kind of file, or a malformed
// one, raises Exception "<name>: <reason>".
DecodedBitmap DecodeBmp(std::string_view bytes, const std::string& name);
