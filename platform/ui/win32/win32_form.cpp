#include "platform/ui/win32/win32_form.h"

#include "platform/ui/win32/win32_control.h"
#include "platform/ui/win32/win32_text.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace {

bool IsClass(HWND window, const wchar_t* name)
{
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    return _wcsicmp(className, name) == 0;
}

} // namespace

Win32FormPeer::Win32FormPeer(Win32WidgetSet& widgets, FormEvents& events)
    : widgets_(widgets)
    , events_(events)
{
    window_ = CreateWindowExW(ExStyle(), Win32WidgetSet::FormClassName(), L"", Style(), CW_USEDEFAULT, CW_USEDEFAULT,
        clientWidth_, clientHeight_, widgets_.ApplicationWindow().Handle(), nullptr, widgets_.Instance(), this);
    if (!window_)
        throw std::runtime_error("Cannot create a window (error " + std::to_string(GetLastError()) + ")");
    SetClientSize(clientWidth_, clientHeight_);
    // The first form created is the main form.
    if (!widgets_.ApplicationWindow().MainForm())
        widgets_.ApplicationWindow().SetMainForm(window_);
}

Win32FormPeer::~Win32FormPeer()
{
    if (IsMainForm())
        widgets_.ApplicationWindow().SetMainForm(nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

Win32FormPeer* Win32FormPeer::FromChild(HWND window)
{
    HWND root = GetAncestor(window, GA_ROOT);
    if (!root || !IsClass(root, Win32WidgetSet::FormClassName()))
        return nullptr;
    return reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

DWORD Win32FormPeer::Style() const
{
    DWORD style = WS_CLIPSIBLINGS;
    if (content_.cx > 0 || content_.cy > 0)
        style |= WS_HSCROLL | WS_VSCROLL;
    switch (borderStyle_) {
    case TFormBorderStyle::bsNone:
        return style | WS_POPUP;
    case TFormBorderStyle::bsDialog:
        // A dialog frame: no icon in the title bar, no minimise or maximise box.
        return style | WS_POPUP | WS_CAPTION | DS_MODALFRAME | (boxes_.Close ? WS_SYSMENU : 0);
    default:
        break;
    }
    style |= WS_OVERLAPPED | WS_CAPTION;
    if (boxes_.Resizable)
        style |= WS_THICKFRAME;
    // The minimise and maximise boxes belong to the window menu: without it the system shows neither.
    if (boxes_.Close) {
        style |= WS_SYSMENU;
        if (boxes_.Minimize)
            style |= WS_MINIMIZEBOX;
        if (boxes_.Maximize)
            style |= WS_MAXIMIZEBOX;
    }
    return style;
}

DWORD Win32FormPeer::ExStyle() const
{
    DWORD exStyle = stayOnTop_ ? WS_EX_TOPMOST : 0;
    if (borderStyle_ == TFormBorderStyle::bsDialog)
        exStyle |= WS_EX_DLGMODALFRAME;
    if (borderStyle_ == TFormBorderStyle::bsToolWindow || borderStyle_ == TFormBorderStyle::bsSizeToolWin)
        exStyle |= WS_EX_TOOLWINDOW;
    return exStyle;
}

void Win32FormPeer::SetCaption(const std::string& caption)
{
    SetWindowTextW(window_, Utf8ToWide(caption).c_str());
}

void Win32FormPeer::SetBorder(TFormBorderStyle style, const WindowBoxes& boxes)
{
    borderStyle_ = style;
    boxes_ = boxes;
    ApplyFrame();
}

void Win32FormPeer::ApplyFrame()
{
    // The visible bit and the topmost bit belong to the window's state, not to the border.
    const DWORD visible = GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE;
    const DWORD topmost = GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST;
    SetWindowLongW(window_, GWL_STYLE, static_cast<LONG>(Style() | visible));
    SetWindowLongW(window_, GWL_EXSTYLE, static_cast<LONG>((ExStyle() & ~WS_EX_TOPMOST) | topmost));
    SetClientSize(clientWidth_, clientHeight_);
}

void Win32FormPeer::SetClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    RECT frame { 0, 0, width, height };
    AdjustWindowRectEx(&frame, Style() & ~(WS_HSCROLL | WS_VSCROLL), FALSE, ExStyle());
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateScrollBars();
}

TRect Win32FormPeer::SetOuterSize(int width, int height)
{
    // The frame of the window's styles, as the system measures it.
    RECT frame { 0, 0, 0, 0 };
    AdjustWindowRectEx(&frame, Style() & ~(WS_HSCROLL | WS_VSCROLL), FALSE, ExStyle());
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    SetClientSize(std::max(width - frameWidth, 0), std::max(height - frameHeight, 0));
    return { static_cast<int>(-frame.left), static_cast<int>(-frame.top), clientWidth_, clientHeight_ };
}

void Win32FormPeer::SetClientPosition(int left, int top)
{
    RECT frame { 0, 0, 0, 0 };
    AdjustWindowRectEx(&frame, Style() & ~(WS_HSCROLL | WS_VSCROLL), FALSE, ExStyle());
    SetWindowPos(
        window_, nullptr, left + frame.left, top + frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormPeer::CentreOnScreen()
{
    RECT bounds;
    GetWindowRect(window_, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(window_, nullptr, (screenWidth - width) / 2, (screenHeight - height) / 2, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormPeer::SetColor(TColor color)
{
    color_ = color;
    InvalidateRect(window_, nullptr, TRUE);
}

void Win32FormPeer::SetStayOnTop(bool stayOnTop)
{
    stayOnTop_ = stayOnTop;
    SetWindowPos(
        window_, stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32FormPeer::SetScrollRange(int contentWidth, int contentHeight)
{
    content_ = { contentWidth, contentHeight };
    ApplyFrame();
}

void Win32FormPeer::UpdateScrollBars()
{
    if (content_.cx <= 0 && content_.cy <= 0) {
        ShowScrollBar(window_, SB_BOTH, FALSE);
        return;
    }
    RECT client;
    GetClientRect(window_, &client);
    auto update = [this](int bar, int range, int page, LONG& position) {
        SCROLLINFO info { sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0 };
        info.nMax = std::max(range - 1, 0);
        info.nPage = static_cast<UINT>(std::max(page, 0));
        position = std::clamp<LONG>(position, 0, std::max(range - page, 0));
        info.nPos = position;
        SetScrollInfo(window_, bar, &info, TRUE);
        ShowScrollBar(window_, bar, range > page);
    };
    const POINT before = scroll_;
    update(SB_HORZ, content_.cx, client.right, scroll_.x);
    update(SB_VERT, content_.cy, client.bottom, scroll_.y);
    if (before.x != scroll_.x || before.y != scroll_.y)
        ScrollWindowEx(window_, before.x - scroll_.x, before.y - scroll_.y, nullptr, nullptr, nullptr, nullptr,
            SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void Win32FormPeer::Scroll(int bar, WORD request)
{
    SCROLLINFO info { sizeof info, SIF_ALL, 0, 0, 0, 0, 0 };
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    const int line = 8;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    position = std::clamp(position, 0, std::max(info.nMax - static_cast<int>(info.nPage) + 1, 0));
    LONG& current = bar == SB_HORZ ? scroll_.x : scroll_.y;
    const int delta = static_cast<int>(current) - position;
    if (delta == 0)
        return;
    current = position;
    SetScrollPos(window_, bar, position, TRUE);
    ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr, nullptr,
        SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void Win32FormPeer::Show()
{
    widgets_.ApplicationWindow().ShowButton();
    ShowWindow(window_, SW_SHOW);
    if (stayOnTop_)
        SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window_);
}

void Win32FormPeer::Hide()
{
    ShowWindow(window_, SW_HIDE);
}

void Win32FormPeer::BringToFront()
{
    if (!IsWindowVisible(window_) || IsIconic(window_) || widgets_.ApplicationWindow().IsMinimized())
        return;
    SetForegroundWindow(window_);
    BringWindowToTop(window_);
}

bool Win32FormPeer::IsMinimized()
{
    // The forms are hidden with the minimised application window.
    return IsIconic(window_) || widgets_.ApplicationWindow().IsMinimized();
}

bool Win32FormPeer::IsMainForm() const
{
    return window_ && widgets_.ApplicationWindow().MainForm() == window_;
}

bool Win32FormPeer::ReportKey(TNavigationKey key, bool shift)
{
    if (!events_.KeyWanted(key, shift))
        return false;
    // The key is the form's whatever its handler does then: an error it raises goes to the error box, and the key
    // goes no further.
    FormEvents& events = events_;
    widgets_.Dispatch([&events, key, shift] { events.KeyPressed(key, shift); });
    return true;
}

LRESULT Win32FormPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: {
        FormEvents& events = events_;
        widgets_.Dispatch([&events] { events.CloseAsked(); });
        return 0;
    }
    case WM_SYSCOMMAND:
        // Minimising the main form minimises the program: the application window with its taskbar button, which
        // hides every form until it is restored.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && IsMainForm()) {
            widgets_.ApplicationWindow().Minimize();
            return 0;
        }
        break;
    case WM_ACTIVATE: {
        // The form gives the focus back to the control that had it (a window shown for the first time focuses the
        // first one); the system's own handling, which would focus the window itself, is left out.
        FormEvents& events = events_;
        if (LOWORD(wParam) == WA_INACTIVE)
            widgets_.Dispatch([&events] { events.Deactivated(); });
        else
            widgets_.Dispatch([&events] { events.Activated(); });
        return 0;
    }
    case WM_MOVE:
    case WM_SIZE:
        if (message == WM_SIZE)
            UpdateScrollBars();
        if (IsWindowVisible(window_)) {
            RECT client;
            GetClientRect(window_, &client);
            POINT origin { 0, 0 };
            ClientToScreen(window_, &origin);
            const TRect bounds { origin.x, origin.y, client.right, client.bottom };
            FormEvents& events = events_;
            widgets_.Dispatch([&events, bounds] { events.BoundsChanged(bounds); });
        }
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, widgets_.Brush(color_));
        return 1;
    }
    case WM_COMMAND:
        if (auto* control = Win32ControlPeer::FromHandle(reinterpret_cast<HWND>(lParam))) {
            control->OnCommand(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (auto* control = Win32ControlPeer::FromHandle(reinterpret_cast<HWND>(lParam))) {
            if (HBRUSH brush = control->OnColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (auto* control = Win32ControlPeer::FromHandle(item->hwndItem)) {
            control->OnDrawItem(*item);
            return TRUE;
        }
        break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0) {
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        }
        break;
    case WM_SETTINGCHANGE:
        // The regional settings changed: the application re-reads them (the next conversion uses the new decimal
        // separator).
        if (lParam && std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0)
            widgets_.SettingsChanged();
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
