// The window probe of the FLTK backend: pixels read back from the X server.

#include "platform/ui/application.h"
#include "platform/ui/fltk/fltk_test_access.h"
#include "platform/ui/form.h"
#include "tests/support/window_probe.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <cstdint>

RgbImage CaptureClientArea(TForm& form)
{
    Fl_Window* window = &FltkWindowOf(form.Peer());
    RgbImage image;
    if (!window->shown())
        return image;
    Fl::flush();
    XSync(fl_display, False);
    int width = window->w();
    int height = window->h();
    XImage* x = XGetImage(fl_display, fl_xid(window), 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
        AllPlanes, ZPixmap);
    if (!x)
        return image;
    image.Width = width;
    image.Height = height;
    image.Rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (!mask)
            return std::uint8_t { 0 };
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        unsigned long value = (pixel & mask) >> shift;
        unsigned long maximum = mask >> shift;
        return static_cast<std::uint8_t>(value * 255 / maximum);
    };
    std::size_t i = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            unsigned long pixel = XGetPixel(x, column, row);
            image.Rgb[i++] = channel(pixel, x->red_mask);
            image.Rgb[i++] = channel(pixel, x->green_mask);
            image.Rgb[i++] = channel(pixel, x->blue_mask);
        }
    XDestroyImage(x);
    return image;
}

void ShowAndSettle(TForm& form)
{
    form.Show();
    Fl_Window& window = FltkWindowOf(form.Peer());
    // Wait for the map and the first expose; bounded by a count of event rounds, never by time.
    for (int i = 0; i < 200 && !(window.visible() && window.damage() == 0); ++i)
        Fl::wait(0.05);
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

TRect ControlBounds(TControl& control)
{
    Fl_Widget& widget = FltkWidgetOf(*control.Peer());
    return { widget.x(), widget.y(), widget.w(), widget.h() };
}

int StackingIndex(TControl& control)
{
    return FltkStackingIndex(*control.Peer());
}
