/*
 * Keeps a picture as one row-major array of 0xRRGGBB values and turns it into bytes on request.
 * Rectangles, frames and stretched maps all end in Set, which does the clipping, so the other
 * drawing methods need no bounds checks of their own. Later drawing overwrites earlier drawing, as
 * nothing is blended.
 */
#include "tools/generators/canvas.h"

#include <cstring>

Canvas::Canvas(int width, int height, std::uint32_t colour)
    : width_(width)
    , height_(height)
    , pixels_(static_cast<std::size_t>(width) * height, colour)
{
}

void Canvas::Set(int x, int y, std::uint32_t colour)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Canvas::FillRectangle(int left, int top, int width, int height, std::uint32_t colour)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            Set(x, y, colour);
}

void Canvas::DrawFrame(std::uint32_t colour)
{
    for (int x = 0; x < width_; ++x) {
        Set(x, 0, colour);
        Set(x, height_ - 1, colour);
    }
    for (int y = 0; y < height_; ++y) {
        Set(0, y, colour);
        Set(width_ - 1, y, colour);
    }
}

void Canvas::DrawMap(
    const std::vector<const char*>& map, int left, int top, int width, int height, std::uint32_t colour)
{
    int rows = static_cast<int>(map.size());
    // The first row sets the column count, so the map needs at least one row and no row may be
    // shorter than it.
    int columns = static_cast<int>(std::strlen(map[0]));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (map[row][column] != '#')
                continue;
            // Both edges are computed from the box, so neighbouring cells share an edge without
            // gap or overlap. Ten columns over 25 pixels give edges 0, 2, 5, 7, 10 and so on,
            // cells 2 and 3 wide in turn.
            int x0 = left + column * width / columns;
            int x1 = left + (column + 1) * width / columns;
            int y0 = top + row * height / rows;
            int y1 = top + (row + 1) * height / rows;
            FillRectangle(x0, y0, x1 - x0, y1 - y0, colour);
        }
}

std::vector<std::uint8_t> Canvas::Rgb() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 3);
    for (std::uint32_t colour : pixels_) {
        // The cast keeps the low eight bits, so no masking is needed after the shift.
        bytes.push_back(static_cast<std::uint8_t>(colour >> 16));
        bytes.push_back(static_cast<std::uint8_t>(colour >> 8));
        bytes.push_back(static_cast<std::uint8_t>(colour));
    }
    return bytes;
}

std::vector<std::uint8_t> Canvas::OpaqueRgba() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (std::uint32_t colour : pixels_) {
        bytes.push_back(static_cast<std::uint8_t>(colour >> 16));
        bytes.push_back(static_cast<std::uint8_t>(colour >> 8));
        bytes.push_back(static_cast<std::uint8_t>(colour));
        bytes.push_back(255);
    }
    return bytes;
}
