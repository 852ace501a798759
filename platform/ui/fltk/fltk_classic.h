#pragma once

#include <FL/Enumerations.H>

// Drawing of the classic, unthemed controls (the "Windows Standard" scheme's colours and bevels).
namespace Classic {

inline const Fl_Color Face = fl_rgb_color(0xC0, 0xC0, 0xC0);
inline const Fl_Color Highlight = fl_rgb_color(0xFF, 0xFF, 0xFF);
inline const Fl_Color Shadow = fl_rgb_color(0x80, 0x80, 0x80);
inline const Fl_Color DarkShadow = fl_rgb_color(0x00, 0x00, 0x00);

// The raised push-button bevel: white top-left, black bottom-right, grey inside bottom-right.
void DrawRaisedBevel(int x, int y, int w, int h);
// The bevel of a pressed push button: a grey frame.
void DrawPressedBevel(int x, int y, int w, int h);
// The sunken field border: grey and black top-left, white and silver bottom-right.
void DrawSunkenBorder(int x, int y, int w, int h);
// A one-pixel frame.
void DrawFrame(int x, int y, int w, int h, Fl_Color color);
// The dotted focus rectangle: every other pixel black.
void DrawFocusRectangle(int x, int y, int w, int h);

} // namespace Classic
