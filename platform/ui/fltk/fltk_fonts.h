#pragma once

#include "platform/ui/graphics.h"

#include <FL/Enumerations.H>
#include <deque>
#include <string>
#include <vector>

// The fonts of the FLTK backend: the typefaces the descriptions name, mapped to what a Debian desktop has, each
// registered once as an FLTK font number; and the screen's resolution from Xft.dpi (96 when it is not set).
class FltkFonts {
public:
    // Registers the fonts the program ships with the process's fontconfig (call after the display is open).
    void Initialize();
    // The FLTK font for a typeface name and weight.
    Fl_Font Find(const std::string& name, bool bold);
    // The screen's dots per inch for text.
    int Dpi() const { return dpi_; }
    // The pixel size at which FLTK must ask for a font of the given character height (laid out at 96 dpi).
    int ScreenPixelSize(int height) const;
    // Selects the font for measuring or drawing (fl_font).
    void Select(const TFont& screenFont);

private:
    struct Entry {
        std::string Name;
        bool Bold;
        Fl_Font Font;
    };
    std::vector<Entry> entries_;
    std::deque<std::string> names_; // FLTK keeps the pointers given to Fl::set_font
    std::string dialogFamily_ = "Liberation Sans";
    int dpi_ = 96;
    int next_ = FL_FREE_FONT;
};
