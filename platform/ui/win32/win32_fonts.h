#pragma once

#include "platform/ui/graphics.h"

#include <memory>
#include <vector>
#include <windows.h>

// The GDI fonts of the program, made once per distinct TFont (name, height, weight) and kept for the life of the
// backend, as controls keep using the font they were given.
class Win32Fonts {
public:
    Win32Fonts() = default;
    ~Win32Fonts();
    Win32Fonts(const Win32Fonts&) = delete;
    Win32Fonts& operator=(const Win32Fonts&) = delete;

    // The font at screenFont.Height pixels (character height, as a negative LOGFONT height).
    HFONT Find(const TFont& screenFont);
    // Pixels per inch of the screen (96 on a classic setup).
    int Dpi();

private:
    struct Entry {
        TFont Font;
        HFONT Handle;
    };
    std::vector<Entry> fonts_;
    int dpi_ = 0;
};
