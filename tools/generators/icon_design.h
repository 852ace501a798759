#pragma once

#include <cstdint>

// The colours of the program icon, shared by the pixel images of mainicon.ico (make_icon) and the large and
// scalable theme icons drawn from the same design (make_theme_icons). Colours are 0xRRGGBB.
namespace IconColours {
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Silver = 0xC0C0C0;
constexpr std::uint32_t PaleGrey = 0xE0E0E0; // the ground
constexpr std::uint32_t LightBlue = 0xA6CAF0; // the frame
constexpr std::uint32_t Blue = 0x0000FF; // the 5
constexpr std::uint32_t Navy = 0x000080; // KTR and GAME
constexpr std::uint32_t Shadow = 0x9A9AB0; // under the 5
}

// The largest pixel image, 48 pixels square, on which the theme icons' paths are laid out: the box of the 5 and
// the columns where KTR (left) and GAME (right) run upwards in the large pixel font, 7 pixels high.
namespace IconLayout48 {
constexpr int Size = 48;
constexpr int DigitLeft = 11, DigitTop = 2, DigitWidth = 25, DigitHeight = 44;
constexpr int KtrColumn = 2, GameColumn = 39;
}
