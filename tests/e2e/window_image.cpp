/*
 * Copies a window's pixels into a row-by-row vector of 0xRRGGBB values, then answers lookups and
 * writes the PPM from that copy alone. The constructor does all the X traffic, so later changes on
 * screen do not show.
 */
#include "window_image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fstream>
#include <stdexcept>

namespace {

// The shift that brings the lowest set bit of mask to bit 0.
int MaskShift(unsigned long mask)
{
    int shift = 0;
    // A zero mask has no set bit to stop at, so without the first test the loop would not end.
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

std::uint32_t Channel(unsigned long pixel, unsigned long mask)
{
    // Scales a channel of any width to 0..255: with mask 0xF800 the maximum is 31, so a value of
    // 16 becomes 16 * 255 / 31 = 131.
    unsigned long value = (pixel & mask) >> MaskShift(mask);
    unsigned long maximum = mask >> MaskShift(mask);
    return maximum == 0 ? 0 : static_cast<std::uint32_t>(value * 255 / maximum);
}

}

WindowImage::WindowImage(Display* display, unsigned long window)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes))
        throw std::runtime_error("cannot read the attributes of window " + std::to_string(window));
    // XGetImage fails with a BadMatch error on an unviewable window, so this comes first.
    if (attributes.map_state != IsViewable)
        throw std::runtime_error("window " + std::to_string(window) + " is not viewable");
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("cannot read the pixels of window " + std::to_string(window));
    width_ = attributes.width;
    height_ = attributes.height;
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            pixels_[static_cast<std::size_t>(y) * width_ + x] = Channel(pixel, image->red_mask) << 16
                | Channel(pixel, image->green_mask) << 8 | Channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
}

std::uint32_t WindowImage::Pixel(int x, int y) const
{
    // Without the x test, x == width_ would read the next row's first pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " lies outside the "
            + std::to_string(width_) + "x" + std::to_string(height_) + " window");
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void WindowImage::SavePpm(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out << "P6\n" << width_ << ' ' << height_ << "\n255\n";
    for (std::uint32_t pixel : pixels_) {
        // Each cast keeps the low eight bits: 0x123456 is written as 12, 34, 56.
        char rgb[3] = { static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel) };
        out.write(rgb, 3);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
