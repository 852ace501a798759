#pragma once

#include <cstdint>
#include <vector>

// An RGB picture to draw on, for the generators. Colours are 0xRRGGBB; drawing outside the picture is clipped.
class Canvas {
public:
    Canvas(int width, int height, std::uint32_t colour);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void Set(int x, int y, std::uint32_t colour);
    void FillRectangle(int left, int top, int width, int height, std::uint32_t colour);
    void DrawFrame(std::uint32_t colour); // one pixel round the edge

    // Draws a pixel map ('#' drawn, anything else left alone) stretched over the box; each map cell covers a whole
    // number of pixels, the spare pixels spread evenly over the cells.
    void DrawMap(const std::vector<const char*>& map, int left, int top, int width, int height, std::uint32_t colour);

    // R, G, B bytes from the top row down, as the picture encoders take them.
    std::vector<std::uint8_t> Rgb() const;
    // R, G, B, A bytes, every pixel opaque.
    std::vector<std::uint8_t> OpaqueRgba() const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};
