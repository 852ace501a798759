#pragma once

#include "platform/ui/graphics.h"

#include <FL/Enumerations.H>
#include <deque>
#include <string>
#include <vector>

// The fonts of the FLTK backend: the typefaces the descriptions name, mapped to what a Debian desktop has, each
// registered once as an FLTK font number; the screen's resolution (Xft.dpi, or the screen's own) and the scale of
// text on it.
class FltkFonts {
public:
    // Registers the fonts the program ships with the process's fontconfig (call after the display is open).
    void Initialize();
    // The FLTK font for a typeface name and weight.
    Fl_Font Find(const std::string& name, bool bold);
    // The pixel size at which FLTK must ask for a font laid out at font.Height pixels (96 dpi): the size whose text
    // height is the font's text height at 96 dpi scaled as the window font's is on this screen.
    int ScreenPixelSize(const TFont& font);
    // Selects the font for measuring or drawing (fl_font).
    void Select(const TFont& screenFont);

private:
    struct Entry {
        std::string Name;
        bool Bold;
        Fl_Font Font;
    };
    struct Scaled {
        std::string Name;
        bool Bold;
        int Height;
        int PixelSize;
    };
    // The window font of the descriptions and its text height at 96 dpi.
    static constexpr int WindowFontHeight = 11;
    static constexpr int LaidOutTextHeight = 13;
    std::vector<Entry> entries_;
    std::vector<Scaled> scaled_;
    int scaledTextHeight_ = LaidOutTextHeight;
    std::deque<std::string> names_; // FLTK keeps the pointers given to Fl::set_font
    std::string dialogFamily_ = "Liberation Sans";
    int dpi_ = 96;
    int next_ = FL_FREE_FONT;
};
