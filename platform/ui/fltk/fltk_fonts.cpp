#include "platform/ui/fltk/fltk_fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <algorithm>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <stdexcept>
#include <string>

namespace {

// Debian's fonts-wine ships the classic dialog face as bitmap strikes; FLTK reaches it once it is added to the
// process's fontconfig.
constexpr const char* DialogFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// The outline face of Arial's metrics, the stand-in for "Arial" and, without the bitmap face, for "MS Sans Serif".
constexpr const char* OutlineFamily = "Liberation Sans";
constexpr const char* OutlineFontFiles[] = { "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf" };

// The program's own fontconfig configuration: only the font files above, and of the system's configuration only the
// rules that shape how they are drawn (smoothing, hinting, bold made from a regular face, bitmap strikes scaled to
// sizes they lack). Reading the whole system configuration and the caches of every font folder was over a quarter
// of the start-up. The font files are added one by one afterwards.
constexpr const char* PrivateConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-hinting-slight.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-scale-bitmap-fonts.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-yes-antialias.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/11-lcdfilter-default.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/90-synthetic.conf</include>
</fontconfig>
)";

// Bitmap strikes must not be smoothed, nor the stand-ins for them hinted into other shapes.
constexpr const char* NoSmoothingRule = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="family"><string>MS Sans Serif</string></test>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
)";

} // namespace

namespace {

// A configuration that holds the program's fonts and nothing else, made current; false (and nothing changed) when
// none of the files is there.
bool UsePrivateConfiguration(bool& haveDialogFont)
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    bool haveOutlineFont = false;
    haveDialogFont = false;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(PrivateConfiguration), FcFalse)) {
        haveDialogFont = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(DialogFontFile));
        for (const char* file : OutlineFontFiles)
            haveOutlineFont = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file)) || haveOutlineFont;
    }
    // Both faces, or the system's fonts stand in for the missing one.
    if (!haveDialogFont || !haveOutlineFont || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return true;
}

// The pixel size of the dialog face's largest bitmap strike (0 when fontconfig does not know the face).
int LargestDialogStrike(FcConfig* config)
{
    double largest = 0;
    for (FcSetName set : { FcSetApplication, FcSetSystem }) {
        FcFontSet* fonts = FcConfigGetFonts(config, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch
                || std::string(reinterpret_cast<const char*>(family)) != "MS Sans Serif")
                continue;
            double size = 0;
            for (int n = 0; FcPatternGetDouble(fonts->fonts[i], FC_PIXEL_SIZE, n, &size) == FcResultMatch; ++n)
                largest = std::max(largest, size);
        }
    }
    return static_cast<int>(largest);
}

} // namespace

void FltkFonts::Initialize()
{
    bool haveDialogFont = false;
    if (!UsePrivateConfiguration(haveDialogFont)) {
        // The system's configuration and fonts, with the dialog face added where it is there.
        haveDialogFont = FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(DialogFontFile));
    }
    FcConfig* config = FcConfigGetCurrent();
    // The bitmap face draws the captions and digits as the classic dialogs do; where it is missing, the outline
    // face stands in (smaller digits, smoothed).
    dialogFamily_ = haveDialogFont ? "MS Sans Serif" : OutlineFamily;
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(NoSmoothingRule), FcFalse);
    // Without any font the toolkit would end the program in its own words at the first text it draws.
    FcFontSet* system = FcConfigGetFonts(config, FcSetSystem);
    FcFontSet* added = FcConfigGetFonts(config, FcSetApplication);
    if ((!system || system->nfont == 0) && (!added || added->nfont == 0))
        throw std::runtime_error("no font can be found: fontconfig knows of none");

    // The resolution for text: the desktop's Xft.dpi where it sets one, otherwise the screen's own.
    int dpi = 0;
    if (const char* resource = XGetDefault(fl_display, "Xft", "dpi"))
        dpi = std::atoi(resource);
    else if (int millimetres = DisplayHeightMM(fl_display, fl_screen); millimetres > 0)
        dpi = static_cast<int>(DisplayHeight(fl_display, fl_screen) * 25.4 / millimetres + 0.5);
    if (dpi >= 48 && dpi <= 480)
        dpi_ = dpi;

    // The bitmap face has strikes up to some size; beyond it fontconfig only magnifies the largest strike, which
    // draws neither crisp nor where it is measured. On such a screen the outline face stands in for it.
    int windowFontSize = (WindowFontHeight * dpi_ + 48) / 96;
    if (haveDialogFont && windowFontSize > LargestDialogStrike(config) + LargestDialogStrike(config) / 5)
        dialogFamily_ = OutlineFamily;

    // The screen's text scale: the text height of the classic window font (11 pixels at 96 dpi) asked for at this
    // resolution, over the 13 pixels it has at 96 dpi.
    fl_font(Find("MS Sans Serif", false), windowFontSize);
    scaledTextHeight_ = fl_height();
}

Fl_Font FltkFonts::Find(const std::string& name, bool bold)
{
    for (const Entry& entry : entries_)
        if (entry.Name == name && entry.Bold == bold)
            return entry.Font;
    std::string family = name;
    if (name == "MS Sans Serif")
        family = dialogFamily_;
    else if (name == "Arial")
        family = OutlineFamily;
    // FLTK's Xft font names: a leading B asks for the bold weight, a space for the regular one.
    names_.push_back((bold ? "B" : " ") + family);
    Fl_Font font = next_++;
    Fl::set_font(font, names_.back().c_str());
    entries_.push_back({ name, bold, font });
    return font;
}

int FltkFonts::ScreenPixelSize(const TFont& font)
{
    // Every font's text height scales as the window font's does, which is also how windows scale their positions
    // and sizes: a face that grew more than that (outline faces follow the resolution exactly, the dialog face's
    // bitmap strikes do not) would no longer fit the places laid out for it.
    if (scaledTextHeight_ == LaidOutTextHeight || font.Height <= 0)
        return font.Height;
    for (const Scaled& scaled : scaled_)
        if (scaled.Name == font.Name && scaled.Bold == font.Bold && scaled.Height == font.Height)
            return scaled.PixelSize;
    Fl_Font face = Find(font.Name, font.Bold);
    auto textHeight = [face](int size) {
        fl_font(face, size);
        return fl_height();
    };
    long long target = (static_cast<long long>(textHeight(font.Height)) * scaledTextHeight_ + LaidOutTextHeight / 2)
        / LaidOutTextHeight;
    // The largest pixel size whose text height does not pass the scaled one (a bitmap face keeps one strike over
    // a range of sizes).
    int size = std::max(1, (font.Height * scaledTextHeight_ + LaidOutTextHeight / 2) / LaidOutTextHeight);
    while (size > 1 && textHeight(size) > target)
        --size;
    while (size < font.Height * 8 && textHeight(size + 1) <= target)
        ++size;
    scaled_.push_back({ font.Name, font.Bold, font.Height, size });
    return size;
}

void FltkFonts::Select(const TFont& screenFont)
{
    fl_font(Find(screenFont.Name, screenFont.Bold), screenFont.Height);
}
