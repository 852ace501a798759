#pragma once

// A copy of the pixels of an X window's client area, read once with XGetImage, so that a test can ask for many
// pixels without a round trip each. Colours are 0xRRGGBB; the server must run at 24-bit depth for them to be exact.

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

class WindowImage {
public:
    // Reads the whole window; throws std::runtime_error naming the window when it cannot be read.
    WindowImage(_XDisplay* display, unsigned long window);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The colour at (x, y) of the client area; throws std::out_of_range outside it.
    std::uint32_t Pixel(int x, int y) const;
    // Writes the image as a binary PPM file.
    void SavePpm(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
