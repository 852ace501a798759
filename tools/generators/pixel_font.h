#pragma once

#include <string_view>
#include <vector>

// The tiny capital letters of the program icon, in three sizes. A glyph is a list of rows, '#' for ink.
enum class PixelFontSize {
    Small, // 3 x 4, for 16-pixel images
    Medium, // 3 x 5
    Large, // 5 x 7
};

struct PixelFont {
    int Width; // of every glyph
    int Height; // of every glyph
};

PixelFont FontMetrics(PixelFontSize size);

// The glyph of one of the letters the icon uses (A, E, G, K, M, R, T); raises Exception for any other.
const std::vector<const char*>& Glyph(PixelFontSize size, char letter);
