#include "platform/ui/win32/win32_widgetset.h"

#include "platform/ui/win32/win32_button.h"
#include "platform/ui/win32/win32_edit.h"
#include "platform/ui/win32/win32_form.h"
#include "platform/ui/win32/win32_image.h"
#include "platform/ui/win32/win32_label.h"
#include "platform/ui/win32/win32_memo.h"
#include "platform/ui/win32/win32_message_box.h"
#include "platform/ui/win32/win32_text.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

Win32WidgetSet::Win32WidgetSet(EventGuard& guard)
    : guard_(guard)
{
}

Win32WidgetSet::~Win32WidgetSet()
{
    for (auto& [color, brush] : brushes_)
        DeleteObject(brush);
    if (largeIcon_)
        DestroyIcon(largeIcon_);
    if (smallIcon_)
        DestroyIcon(smallIcon_);
    // Windows refuses to unregister a class that still has windows, so the forms have to be
    // destroyed before the widget set. instance_ is null when Initialize was not run.
    if (instance_)
        UnregisterClassW(FormClassName(), instance_);
}

const wchar_t* Win32WidgetSet::FormClassName()
{
    return L"KtrZeltaForm";
}

void Win32WidgetSet::Initialize(const std::string& programName)
{
    programName_ = Utf8ToWide(programName);
    instance_ = GetModuleHandleW(nullptr);
    // The program icon MAINICON of the .rc resources, at the system's two icon sizes.
    largeIcon_ = static_cast<HICON>(LoadImageW(
        instance_, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    // Loaded without LR_SHARED, both icons belong to this object and are destroyed with it. A
    // missing resource leaves a null handle here, which SetApplicationIcon reports.
    smallIcon_ = static_cast<HICON>(LoadImageW(instance_, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));

    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = Win32WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = largeIcon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    // The form paints its own background in its colour (WM_ERASEBKGND).
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = FormClassName();
    if (!RegisterClassExW(&windowClass))
        throw std::runtime_error("Cannot register the window class (error " + std::to_string(GetLastError()) + ")");
    applicationWindow_.Create(instance_, largeIcon_, smallIcon_, programName_);
}

void Win32WidgetSet::SetApplicationTitle(const std::string& title)
{
    // The caption of every box, and the text of the program's taskbar button (the application window's caption).
    title_ = Utf8ToWide(title);
    applicationWindow_.SetCaption(title_);
}

void Win32WidgetSet::SetApplicationIcon(const std::vector<IconImage>& images)
{
    // The images are MAINICON decoded; on Windows the window class takes the icon from the .rc resources directly,
    // where the system picks the image of each size and colour depth itself.
    if (images.empty())
        throw std::runtime_error("The program icon holds no image");
    if (!largeIcon_ || !smallIcon_)
        throw std::runtime_error("The program's resources hold no icon MAINICON");
}

std::unique_ptr<FormPeer> Win32WidgetSet::CreateForm(FormEvents& events)
{
    return std::make_unique<Win32FormPeer>(*this, events);
}

std::unique_ptr<ButtonPeer> Win32WidgetSet::CreateButton(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<Win32ButtonPeer>(*this, static_cast<Win32FormPeer&>(parent), events);
}

std::unique_ptr<EditPeer> Win32WidgetSet::CreateEdit(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<Win32EditPeer>(*this, static_cast<Win32FormPeer&>(parent), events);
}

std::unique_ptr<ImagePeer> Win32WidgetSet::CreateImage(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<Win32ImagePeer>(*this, static_cast<Win32FormPeer&>(parent), events);
}

std::unique_ptr<LabelPeer> Win32WidgetSet::CreateLabel(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<Win32LabelPeer>(*this, static_cast<Win32FormPeer&>(parent), events);
}

std::unique_ptr<MemoPeer> Win32WidgetSet::CreateMemo(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<Win32MemoPeer>(*this, static_cast<Win32FormPeer&>(parent), events);
}

int Win32WidgetSet::ScreenFontHeight(const TFont& font)
{
    return (font.Height * fonts_.Dpi() + 48) / 96;
}

int Win32WidgetSet::TextHeight(const TFont& screenFont)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, fonts_.Find(screenFont));
    TEXTMETRICW metrics {};
    GetTextMetricsW(screen, &metrics);
    // The font must not stay selected in the screen DC, so the previous object goes back before
    // the release.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

TRect Win32WidgetSet::MeasureText(const TFont& screenFont, const std::string& text, int maxWidth)
{
    const std::wstring wide = ToSystemText(text);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, fonts_.Find(screenFont));
    RECT bounds { 0, 0, maxWidth > 0 ? maxWidth : 0, 0 };
    UINT format = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT | DT_TOP;
    if (maxWidth > 0)
        format |= DT_WORDBREAK;
    DrawTextW(screen, wide.c_str(), static_cast<int>(wide.size()), &bounds, format);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return { 0, 0, static_cast<int>(bounds.right - bounds.left), static_cast<int>(bounds.bottom - bounds.top) };
}

TColor Win32WidgetSet::ResolveColor(TColor color)
{
    if (!IsSystemColor(color))
        return color;
    // The low byte of a system colour is the system's own colour index (COLOR_BTNFACE is 15, and so on).
    const COLORREF system = GetSysColor(static_cast<int>(color & 0xFF));
    // TColor holds red in bits 16 to 23 and COLORREF holds it in the lowest byte, so the channels
    // are rebuilt: COLORREF 0x332211 becomes 0x112233.
    return (static_cast<TColor>(GetRValue(system)) << 16) | (static_cast<TColor>(GetGValue(system)) << 8)
        | GetBValue(system);
}

COLORREF Win32WidgetSet::ToColorRef(TColor color)
{
    const TColor rgb = ResolveColor(color);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

HBRUSH Win32WidgetSet::Brush(TColor color)
{
    // Keying by the resolved value lets a system colour and an equal plain colour share one brush.
    // After a system colour changes, the next call finds or makes another brush, while the old one
    // stays valid until the widget set is destroyed. Callers must not delete the result.
    const COLORREF colorRef = ToColorRef(color);
    auto found = brushes_.find(colorRef);
    if (found != brushes_.end())
        return found->second;
    HBRUSH brush = CreateSolidBrush(colorRef);
    if (!brush)
        throw std::runtime_error("Cannot create a brush");
    brushes_.emplace(colorRef, brush);
    return brush;
}

void Win32WidgetSet::ShowMessageBox(MessageBoxKind kind, const std::string& text)
{
    // This blocks in the system's own modal loop. Messages for the forms still reach
    // Win32WindowProc meanwhile, but they bypass Pump and its navigation keys.
    Win32MessageBox box(*this, kind, text);
    box.Run();
}

void Win32WidgetSet::Run()
{
    // Clearing the flag does not lose an earlier Quit, because its WM_QUIT is still pending and
    // makes GetMessageW return 0. During the loop the flag ends it right after the handler that
    // called Quit, without working through the messages still waiting.
    quit_ = false;
    MSG message;
    while (!quit_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1)
            break;
        Pump(message);
    }
}

void Win32WidgetSet::Quit()
{
    quit_ = true;
    // WM_QUIT also ends the loop of an open message box, which posts it again for the loop around it.
    PostQuitMessage(0);
}

void Win32WidgetSet::ProcessMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit_ = true;
            // Left for the event loop, which ends on it.
            PostQuitMessage(static_cast<int>(message.wParam));
            // Peeking on would find the WM_QUIT just posted and repeat without end.
            break;
        }
        Pump(message);
    }
}

void Win32WidgetSet::Pump(const MSG& message)
{
    // A consumed key skips TranslateMessage as well, so it produces no WM_CHAR for the control.
    if (PreTranslate(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool Win32WidgetSet::PreTranslate(const MSG& message)
{
    if (message.message != WM_KEYDOWN || !message.hwnd)
        return false;
    Win32FormPeer* form = Win32FormPeer::FromChild(message.hwnd);
    if (!form || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (message.wParam) {
    case VK_TAB:
        return form->ReportKey(TNavigationKey::Tab, shift);
    case VK_RETURN:
        return form->ReportKey(TNavigationKey::Enter, shift);
    case VK_ESCAPE:
        return form->ReportKey(TNavigationKey::Escape, shift);
    case VK_LEFT:
        return form->ReportKey(TNavigationKey::Left, shift);
    case VK_UP:
        return form->ReportKey(TNavigationKey::Up, shift);
    case VK_RIGHT:
        return form->ReportKey(TNavigationKey::Right, shift);
    case VK_DOWN:
        return form->ReportKey(TNavigationKey::Down, shift);
    default:
        return false;
    }
}

void Win32WidgetSet::SettingsChanged()
{
    guard_.SettingsChanged();
}

void Win32WidgetSet::Dispatch(const std::function<void()>& handler)
{
    guard_.Dispatch(handler);
}

void Win32WidgetSet::ReportError(const char* message) noexcept
{
    try {
        const std::wstring text = ToSystemText(message);
        ShowOwnedMessageBox(*this, text, MB_OK | MB_ICONSTOP);
    } catch (...) {
        std::fprintf(stderr, "ktr-zelta: %s\n", message);
    }
}

LRESULT CALLBACK Win32WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the peer pointer given to CreateWindowExW. Messages sent before it, such
    // as WM_GETMINMAXINFO, find no pointer and get the default handling.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (!form->Handle())
        form->Attach(window);
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        form->Widgets().ReportError(error.what());
    } catch (...) {
        form->Widgets().ReportError("Unknown error in the window procedure");
    }
    // After a caught exception the message counts as answered with 0; for WM_NCCREATE that makes
    // the window's creation fail.
    return 0;
}

std::unique_ptr<WidgetSet> CreateWidgetSet(EventGuard& guard)
{
    return std::make_unique<Win32WidgetSet>(guard);
}
