#include "platform/ui/win32/win32_fonts.h"

#include "platform/ui/win32/win32_text.h"

#include <stdexcept>
#include <vector>

namespace {

// The outline face drawn from the same design as a bitmap face, for the heights that the bitmap face has no strike
// of. "Microsoft Sans Serif" is the outline form of "MS Sans Serif" on every Windows since 2000 (under Wine the
// font set's substitute of it).
const wchar_t* OutlineTwin(const std::wstring& face)
{
    if (lstrcmpiW(face.c_str(), L"MS Sans Serif") == 0)
        return L"Microsoft Sans Serif";
    return nullptr;
}

BOOL CALLBACK AddStrike(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM strikes)
{
    if (type & RASTER_FONTTYPE)
        reinterpret_cast<std::vector<LONG>*>(strikes)->push_back(metrics->tmHeight);
    return TRUE;
}

// Whether the font drawn for the description is a bitmap face that cannot show the height asked for: either no
// strike of it is near the height (the largest strike falls short by more than an eighth) or the system scaled a
// strike up. A scaled bitmap draws blocky or, under Wine, glyphs of the strike's size spaced out to the larger
// cells; and the synthetic bold of a bitmap face adds one pixel whatever its size, so a large bitmap bold reads
// as regular. The heights of the strikes come from the face's own list.
bool BitmapFaceFallsShort(HFONT font, const LOGFONTW& description)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    bool shortOfIt = false;
    // Neither TMPF_VECTOR nor TMPF_TRUETYPE: a bitmap face.
    if ((metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) == 0) {
        std::vector<LONG> strikes;
        LOGFONTW family {};
        family.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(family.lfFaceName, description.lfFaceName, LF_FACESIZE);
        EnumFontFamiliesExW(screen, &family, AddStrike, reinterpret_cast<LPARAM>(&strikes), 0);
        const long asked = -description.lfHeight;
        const long shown = metrics.tmHeight - metrics.tmInternalLeading;
        bool isStrike = false;
        for (LONG height : strikes)
            isStrike = isStrike || height == metrics.tmHeight;
        shortOfIt = !isStrike || shown * 8 < asked * 7;
    }
    ReleaseDC(nullptr, screen);
    return shortOfIt;
}

} // namespace

Win32Fonts::~Win32Fonts()
{
    for (const Entry& entry : fonts_)
        DeleteObject(entry.Handle);
}

HFONT Win32Fonts::Find(const TFont& screenFont)
{
    for (const Entry& entry : fonts_)
        if (entry.Font.Name == screenFont.Name && entry.Font.Height == screenFont.Height
            && entry.Font.Bold == screenFont.Bold)
            return entry.Handle;
    LOGFONTW description {};
    description.lfHeight = -screenFont.Height;
    description.lfWeight = screenFont.Bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = Utf8ToWide(screenFont.Name);
    if (face.size() >= LF_FACESIZE)
        throw std::runtime_error("Font name too long: " + screenFont.Name);
    face.copy(description.lfFaceName, face.size());
    HFONT font = CreateFontIndirectW(&description);
    if (!font)
        throw std::runtime_error("Cannot create the font " + screenFont.Name);
    // Above the largest strike of a bitmap face, its outline twin at the same height: it grows with the density and
    // keeps a true bold weight (at 192 and 288 dpi "MS Sans Serif" has no strike of 22 or 33 pixels).
    if (const wchar_t* twin = OutlineTwin(face); twin && BitmapFaceFallsShort(font, description)) {
        LOGFONTW outline = description;
        lstrcpynW(outline.lfFaceName, twin, LF_FACESIZE);
        if (HFONT outlineFont = CreateFontIndirectW(&outline)) {
            DeleteObject(font);
            font = outlineFont;
        }
    }
    TFont key = screenFont;
    key.Color = clWindowText;
    fonts_.push_back({ key, font });
    return font;
}

int Win32Fonts::Dpi()
{
    if (dpi_ == 0) {
        HDC screen = GetDC(nullptr);
        dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (dpi_ <= 0)
            dpi_ = 96;
    }
    return dpi_;
}
