#include "platform/ui/win32/win32_fonts.h"

#include "platform/ui/win32/win32_text.h"

#include <stdexcept>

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
