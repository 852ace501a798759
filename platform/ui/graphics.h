#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A colour as 0x00RRGGBB. Values with the top byte 0xFF name a colour of the system's scheme instead; the backend
// resolves them (WidgetSet::ResolveColor).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clNavy = 0x000080;
// The system's scheme.
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnText = 0xFF000012;

inline constexpr bool IsSystemColor(TColor color)
{
    return (color >> 24) == 0xFF;
}

// A font as the component layer describes it. Height is the character height in pixels (the classic negative
// Height of a description, made positive), as laid out for a 13-pixel text height of the window's font.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    bool Bold = false;
    TColor Color = clWindowText;

    bool operator==(const TFont&) const = default;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A rectangle in client pixels.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TRect&) const = default;
};

// Pixels of a picture, top-down rows, three bytes R, G, B per pixel.
struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
};
