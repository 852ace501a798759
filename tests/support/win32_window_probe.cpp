// The window probe of the Win32 backend: pixels copied from the window's device context, keys and characters
// posted to the focused window as the system queues them.

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/win32/win32_control.h"
#include "platform/ui/win32/win32_form.h"
#include "platform/ui/win32/win32_text.h"
#include "tests/support/window_probe.h"

#include <cstdint>
#include <stdexcept>
#include <string>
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

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

HWND HandleOf(TControl& control)
{
    return dynamic_cast<Win32ControlPeer&>(*control.Peer()).Handle();
}

// The window that a key goes to: the focused one, as the system queues keys for it.
HWND KeyTarget(TForm& form)
{
    HWND focused = GetFocus();
    return focused ? focused : static_cast<Win32FormPeer&>(form.Peer()).Handle();
}

// A key pressed and released, as the system queues it; Shift is held in the thread's key state meanwhile, which is
// where the program reads it. The program's loop takes the messages before this returns.
void SendKey(TForm& form, WPARAM key, bool extended, bool shift)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE shiftBefore = keys[VK_SHIFT];
    if (shift) {
        keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
    }
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
    const LPARAM flags = 1 | scan | (extended ? LPARAM { 1 } << 24 : 0);
    HWND target = KeyTarget(form);
    PostMessageW(target, WM_KEYDOWN, key, flags);
    PostMessageW(target, WM_KEYUP, key, flags | static_cast<LPARAM>(0xC0000000u));
    Settle();
    if (shift) {
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shiftBefore;
        SetKeyboardState(keys);
    }
}

} // namespace

void ActivateWindow(TForm& form)
{
    SetForegroundWindow(static_cast<Win32FormPeer&>(form.Peer()).Handle());
    Settle();
}

namespace {

HWND otherWindow = nullptr;

} // namespace

void ActivateAnotherWindow(TForm& form)
{
    if (!otherWindow) {
        WNDCLASSW windowClass {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"ZeltaProbeOtherWindow";
        RegisterClassW(&windowClass);
        otherWindow = CreateWindowExW(0, L"ZeltaProbeOtherWindow", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60, 40,
            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!otherWindow)
            throw std::runtime_error("cannot make another window (error " + std::to_string(GetLastError()) + ")");
    }
    SetForegroundWindow(otherWindow);
    SetActiveWindow(otherWindow);
    // The activation moves with messages: each round waits for the next one (bounded), then handles them.
    for (int i = 0; i < 200 && form.Active(); ++i) {
        Settle();
        if (form.Active())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    if (form.Active())
        throw std::runtime_error("the form was not told that its window lost the activation to another window");
}

void CloseAnotherWindow()
{
    if (!otherWindow)
        return;
    // Wine takes about two seconds to destroy a window without a window manager (it waits for the server's word).
    DestroyWindow(otherWindow);
    otherWindow = nullptr;
    Settle();
}

TControl* FocusedControl(TForm& form)
{
    HWND focused = GetFocus();
    for (int i = 0; i < form.ControlCount(); ++i) {
        TControl& control = form.Controls(i);
        if (control.Peer() && focused && HandleOf(control) == focused)
            return &control;
    }
    return nullptr;
}

void PressKey(TForm& form, ProbeKey key)
{
    switch (key) {
    case ProbeKey::Tab:
        return SendKey(form, VK_TAB, false, false);
    case ProbeKey::ShiftTab:
        return SendKey(form, VK_TAB, false, true);
    case ProbeKey::Enter:
        return SendKey(form, VK_RETURN, false, false);
    case ProbeKey::KeypadEnter:
        return SendKey(form, VK_RETURN, true, false);
    case ProbeKey::Space:
        return SendKey(form, VK_SPACE, false, false);
    case ProbeKey::Escape:
        return SendKey(form, VK_ESCAPE, false, false);
    case ProbeKey::Left:
        return SendKey(form, VK_LEFT, true, false);
    case ProbeKey::Up:
        return SendKey(form, VK_UP, true, false);
    case ProbeKey::Right:
        return SendKey(form, VK_RIGHT, true, false);
    case ProbeKey::Down:
        return SendKey(form, VK_DOWN, true, false);
    }
    throw std::logic_error("unknown key");
}

void TypeText(TForm& form, const std::string& text)
{
    // A character the keyboard types arrives as WM_CHAR, in UTF-16.
    for (wchar_t character : Utf8ToWide(text)) {
        PostMessageW(KeyTarget(form), WM_CHAR, character, 1);
        Settle();
    }
}

std::string ControlText(TControl& control)
{
    HWND window = HandleOf(control);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return WideToUtf8(text);
}

TextSelection SelectedText(TControl& control)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(HandleOf(control), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return { static_cast<int>(start), static_cast<int>(end) };
}
