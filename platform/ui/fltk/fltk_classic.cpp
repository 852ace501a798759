/*
 * Draws frames and bevels as one-pixel lines inside the given rectangle, and nothing if it is too
 * small. Line ends are inclusive, and later lines cover earlier ones, so the order of colours
 * decides who owns the corners.
 */
#include "platform/ui/fltk/fltk_classic.h"

#include <FL/fl_draw.H>

namespace Classic {

void DrawFrame(int x, int y, int w, int h, Fl_Color color)
{
    if (w <= 0 || h <= 0)
        return;
    fl_color(color);
    fl_rect(x, y, w, h);
}

void DrawRaisedBevel(int x, int y, int w, int h)
{
    if (w < 2 || h < 2)
        return;
    // In a 10 by 10 box at 0, 0, white covers 0 to 8, black fills row and column 9, and grey runs
    // from 1 to 8 in row and column 8.
    fl_color(Highlight);
    fl_xyline(x, y, x + w - 2);
    fl_yxline(x, y, y + h - 2);
    fl_color(DarkShadow);
    fl_xyline(x, y + h - 1, x + w - 1);
    fl_yxline(x + w - 1, y, y + h - 1);
    fl_color(Shadow);
    fl_xyline(x + 1, y + h - 2, x + w - 2);
    fl_yxline(x + w - 2, y + 1, y + h - 2);
}

void DrawPressedBevel(int x, int y, int w, int h)
{
    DrawFrame(x, y, w, h, Shadow);
}

void DrawSunkenBorder(int x, int y, int w, int h)
{
    // Two lines on each side need at least four pixels.
    if (w < 4 || h < 4)
        return;
    fl_color(Shadow);
    fl_xyline(x, y, x + w - 2);
    fl_yxline(x, y, y + h - 2);
    fl_color(Highlight);
    fl_xyline(x, y + h - 1, x + w - 1);
    fl_yxline(x + w - 1, y, y + h - 1);
    fl_color(DarkShadow);
    fl_xyline(x + 1, y + 1, x + w - 3);
    fl_yxline(x + 1, y + 1, y + h - 3);
    fl_color(Face);
    fl_xyline(x + 1, y + h - 2, x + w - 2);
    fl_yxline(x + w - 2, y + 1, y + h - 2);
}

void DrawFocusRectangle(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    fl_color(FL_BLACK);
    // Walk the outline clockwise; every second pixel is drawn, as the classic focus rectangle does.
    int i = 0;
    // The counter runs on around corners. A 4 by 3 outline has 10 pixels, of which 5 are drawn.
    auto dot = [&i](int px, int py) {
        if (i++ % 2 == 0)
            fl_point(px, py);
    };
    for (int px = x; px < x + w; ++px)
        dot(px, y);
    for (int py = y + 1; py < y + h; ++py)
        dot(x + w - 1, py);
    for (int px = x + w - 2; px >= x; --px)
        dot(px, y + h - 1);
    for (int py = y + h - 2; py > y; --py)
        dot(x, py);
}

} // namespace Classic
