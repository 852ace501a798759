// The window probe of the Win32 backend: pixels copied from the window's device context.

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/win32/win32_control.h"
#include "platform/ui/win32/win32_form.h"
#include "tests/support/window_probe.h"

#include <cstdint>
#include <windows.h>

RgbImage CaptureClientArea(TForm& form)
{
    HWND window = static_cast<Win32FormPeer&>(form.Peer()).Handle();
    RgbImage image;
    if (!IsWindowVisible(window))
        return image;
    UpdateWindow(window);
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0)
        return image;
    HDC windowDc = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
        GdiFlush();
        image.Width = width;
        image.Height = height;
        image.Rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        const auto* pixels = static_cast<const std::uint8_t*>(bits);
        for (std::size_t i = 0, count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height); i < count;
             ++i) {
            image.Rgb[i * 3] = pixels[i * 4 + 2];
            image.Rgb[i * 3 + 1] = pixels[i * 4 + 1];
            image.Rgb[i * 3 + 2] = pixels[i * 4];
        }
        SelectObject(memory, old);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDc);
    return image;
}

void ShowAndSettle(TForm& form)
{
    form.Show();
    UpdateWindow(static_cast<Win32FormPeer&>(form.Peer()).Handle());
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

TRect ControlBounds(TControl& control)
{
    HWND window = dynamic_cast<Win32ControlPeer&>(*control.Peer()).Handle();
    RECT bounds;
    GetWindowRect(window, &bounds);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    return { bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top };
}

int StackingIndex(TControl& control)
{
    // The system keeps its children top first: the index is the count of siblings below.
    int below = 0;
    for (HWND sibling = GetWindow(dynamic_cast<Win32ControlPeer&>(*control.Peer()).Handle(), GW_HWNDNEXT); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
        ++below;
    return below;
}
