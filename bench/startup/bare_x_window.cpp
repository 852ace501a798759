// The floor of any X program for the start-up benchmark: one Xlib window of the board window's size with its
// silver background, the centre plate, the eight white fields and the outlines of the four buttons, drawn on every
// Expose. No toolkit, no fonts. It runs until it is closed or killed.

#include "board_geometry.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace board_geometry;

// Turns 0xRRGGBB into the pixel value that drawing requests take, by asking the server for a cell
// in the default colormap. A refusal ends the program with status 1, so callers need no check.
unsigned long Colour(Display* display, unsigned rgb)
{
    XColor colour {};
    // X channels are 16 bits wide; multiplying by 257 repeats the byte, so 0xC0 becomes 0xC0C0 and
    // 0xFF reaches the full 0xFFFF.
    colour.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
    colour.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
    colour.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
    if (!XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour)) {
        std::fprintf(stderr, "bare-x-window: cannot allocate colour %06X\n", rgb);
        std::exit(1);
    }
    return colour.pixel;
}

// Redraws everything above the window background, so it can run for each exposure without knowing
// which part was uncovered.
void Paint(Display* display, Window window, GC gc)
{
    unsigned long black = Colour(display, 0x000000), white = Colour(display, 0xFFFFFF);
    // One request per pixel of the plate map, offset to cell (2, 2): the X at column 6 of row 3
    // lands on (66, 63).
    for (int y = 0; y < CellHeight; ++y) {
        for (int x = 0; x < CellWidth; ++x) {
            XSetForeground(display, gc, Plate[y][x] == 'X' ? black : white);
            XDrawPoint(display, window, gc, GridEdge[2] + x, GridEdge[2] + y);
        }
    }
    // The fill comes first because the outline lies on its edge pixels. XDrawRectangle covers one
    // pixel more than the size it is given, hence the - 1: field 1 spans x 30 to 50 and y 30 to
    // 48.
    for (const auto& [column, row] : Field) {
        XSetForeground(display, gc, white);
        XFillRectangle(display, window, gc, GridEdge[column], GridEdge[row], CellWidth, CellHeight);
        XSetForeground(display, gc, black);
        XDrawRectangle(display, window, gc, GridEdge[column], GridEdge[row], CellWidth - 1, CellHeight - 1);
    }
    XSetForeground(display, gc, black);
    // Outlines only, so the silver window background shows as the button faces.
    for (const Button& button : Buttons)
        XDrawRectangle(display, window, gc, ButtonLeft, button.Top, ButtonWidth - 1, button.Height - 1);
    XFlush(display);
}

}

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bare-x-window: cannot open the X display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    int left = (DisplayWidth(display, screen) - ClientWidth) / 2;
    int top = (DisplayHeight(display, screen) - ClientHeight) / 2;
    Window window = XCreateSimpleWindow(
        display, RootWindow(display, screen), left, top, ClientWidth, ClientHeight, 0, 0, Colour(display, 0xC0C0C0));
    XStoreName(display, window, Caption);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // Asks for a ClientMessage when the window manager closes the window; without it the close
    // would normally cut the connection instead of reaching the loop below.
    XSetWMProtocols(display, window, &deleteWindow, 1);
    // Selected before mapping, so the first Expose is not missed. ClientMessage needs no mask bit.
    XSelectInput(display, window, ExposureMask);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XMapWindow(display, window);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        // The count tells how many Expose events of the same batch still follow; painting at 0
        // draws the whole window once per batch.
        if (event.type == Expose && event.xexpose.count == 0)
            Paint(display, window, gc);
        else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
            break;
    }
    XFreeGC(display, gc);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
