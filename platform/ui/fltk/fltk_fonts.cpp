#include "platform/ui/fltk/fltk_fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <stdexcept>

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

    if (const char* dpi = XGetDefault(fl_display, "Xft", "dpi")) {
        int value = std::atoi(dpi);
        if (value >= 48 && value <= 480)
            dpi_ = value;
    }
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

int FltkFonts::ScreenPixelSize(int height) const
{
    return (height * dpi_ + 48) / 96;
}

void FltkFonts::Select(const TFont& screenFont)
{
    fl_font(Find(screenFont.Name, screenFont.Bold), screenFont.Height);
}
