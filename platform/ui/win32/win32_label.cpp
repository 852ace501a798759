/*
 * Drives the text layout and colours of a static control. Alignment and wrapping are stored and
 * then merged into one style, while transparency is resolved when the control's colours are asked
 * for.
 */
#include "platform/ui/win32/win32_label.h"

Win32LabelPeer::Win32LabelPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events)
    : Win32ControlPeer(widgets, form, events, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX)
{
}

void Win32LabelPeer::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    ApplyTextStyle();
}

void Win32LabelPeer::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    ApplyTextStyle();
}

void Win32LabelPeer::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32LabelPeer::ApplyTextStyle()
{
    // The static control wraps centred and right-aligned text always, left-aligned text unless SS_LEFTNOWORDWRAP.
    DWORD style = SS_LEFT;
    if (alignment_ == TAlignment::taCenter)
        style = SS_CENTER;
    else if (alignment_ == TAlignment::taRightJustify)
        style = SS_RIGHT;
    else if (!wordWrap_)
        style = SS_LEFTNOWORDWRAP;
    // The layout values are an enumeration rather than separate flags, hence the mask for the
    // whole field; SS_NOPREFIX lies outside it.
    ChangeStyle(GWL_STYLE, style, SS_TYPEMASK);
}

HBRUSH Win32LabelPeer::OnColor(HDC dc)
{
    SetTextColor(dc, Widgets().ToColorRef(Font().Color));
    const TColor background = transparent_ ? Form().Color() : Color();
    // The text background has to match the returned brush, or the text would stand in a box of
    // another colour.
    SetBkColor(dc, Widgets().ToColorRef(background));
    return Widgets().Brush(background);
}
