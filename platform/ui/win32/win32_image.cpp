/*
 * Shows a picture in an owner-drawn static control. Setting a picture copies its pixels into a
 * buffer in the byte order GDI reads and invalidates the control; the later draw notification
 * paints from that copy, so the source image is not needed again.
 */
#include "platform/ui/win32/win32_image.h"

Win32ImagePeer::Win32ImagePeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events)
    : Win32ControlPeer(widgets, form, events, L"STATIC", SS_OWNERDRAW)
{
}

void Win32ImagePeer::SetPicture(const RgbImage* picture, bool centre)
{
    centre_ = centre;
    width_ = picture ? picture->Width : 0;
    height_ = picture ? picture->Height : 0;
    bgrx_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    // An RGB pixel 10, 20, 30 is stored as 30, 20, 10, 0. Without a picture the count is zero, so
    // the null pointer is not read.
    for (std::size_t i = 0, count = bgrx_.size() / 4; i < count; ++i) {
        bgrx_[i * 4] = picture->Rgb[i * 3 + 2];
        bgrx_[i * 4 + 1] = picture->Rgb[i * 3 + 1];
        bgrx_[i * 4 + 2] = picture->Rgb[i * 3];
    }
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32ImagePeer::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (width_ == 0 || height_ == 0)
        return;
    const RECT& bounds = item.rcItem;
    int left = bounds.left;
    int top = bounds.top;
    if (centre_) {
        // A picture larger than the control gets a negative offset: 140 wide in 100 starts at -20,
        // so both sides are cut equally.
        left += (bounds.right - bounds.left - width_) / 2;
        top += (bounds.bottom - bounds.top - height_) / 2;
    }
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int saved = SaveDC(item.hDC);
    IntersectClipRect(item.hDC, bounds.left, bounds.top, bounds.right, bounds.bottom);
    SetDIBitsToDevice(item.hDC, left, top, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
        static_cast<UINT>(height_), bgrx_.data(), &info, DIB_RGB_COLORS);
    RestoreDC(item.hDC, saved);
}
