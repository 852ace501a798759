// A field with a very long text on the Win32 backend, under Wine or Windows: a paste of N digits, then Home and End,
// timed in the board's Edit1 (the system's edit control with everything the backend does on each change) beside a
// bare system edit control of the same styles and font, and beside bare ones without the upper-case style and with
// the system's font, so that the time of each part shows. Prints figures, asserts nothing.
//   zelta-win32-field-bench [DIGITS...]     (10000 100000 1000000 unless given)
// A size is skipped for a field when its slowest step, grown with the square of the length from the last size
// measured (as Wine's edit control grows), would take longer than the budget (20 s); the estimate is printed.

#include "board/unit1.h"
#include "platform/ui/application.h"
#include "platform/ui/win32/win32_control.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

namespace {

double Seconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Lets the field repaint, as a player would see the result.
void Paint(HWND field)
{
    UpdateWindow(GetParent(field));
    UpdateWindow(field);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void PutOnClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenClipboard(owner)) {
        std::fprintf(stderr, "cannot open the clipboard\n");
        std::exit(1);
    }
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(data, text.size());
    data[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

void Key(HWND field, WPARAM key)
{
    SendMessageW(field, WM_KEYDOWN, key, 1);
    SendMessageW(field, WM_KEYUP, key, 0xC0000001);
}

struct Figures {
    double Paste = 0;
    double Home = 0;
    double End = 0;
    double Typed = 0;
    bool Whole = false;
};

Figures Measure(HWND field, std::size_t digits)
{
    SetWindowTextW(field, L"");
    SetFocus(field);
    std::wstring text(digits, L'0');
    for (std::size_t i = 0; i < digits; ++i)
        text[i] = static_cast<wchar_t>(L'0' + i % 10);
    PutOnClipboard(field, text);
    Figures figures;
    figures.Paste = Seconds([&] {
        SendMessageW(field, WM_PASTE, 0, 0);
        Paint(field);
    });
    figures.Whole = static_cast<std::size_t>(GetWindowTextLengthW(field)) == digits;
    figures.Home = Seconds([&] {
        Key(field, VK_HOME);
        Paint(field);
    });
    figures.End = Seconds([&] {
        Key(field, VK_END);
        Paint(field);
    });
    figures.Typed = Seconds([&] {
        SendMessageW(field, WM_CHAR, L'7', 1);
        Paint(field);
    });
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::strtoul(argv[i], nullptr, 10));
    if (sizes.empty())
        sizes = { 10000, 100000, 1000000 };
    const double budget = 20;

    TApplication application;
    Application->Initialize();
    Application->SetTitle("KTR - GAME ZELTA");
    Application->CreateForm(Form1);
    Form1->Show();
    Application->ProcessMessages();
    HWND board = GetAncestor(dynamic_cast<Win32ControlPeer&>(*Form1->Edit1->Peer()).Handle(), GA_ROOT);
    HWND edit1 = dynamic_cast<Win32ControlPeer&>(*Form1->Edit1->Peer()).Handle();
    RECT bounds;
    GetWindowRect(edit1, &bounds);
    MapWindowPoints(nullptr, board, reinterpret_cast<POINT*>(&bounds), 2);
    const HFONT boardFont = reinterpret_cast<HFONT>(SendMessageW(edit1, WM_GETFONT, 0, 0));
    const DWORD boardStyle = static_cast<DWORD>(GetWindowLongW(edit1, GWL_STYLE));

    LOGFONTW outline {};
    outline.lfHeight = -11;
    outline.lfWeight = FW_BOLD;
    lstrcpyW(outline.lfFaceName, L"Tahoma");
    const HFONT outlineFont = CreateFontIndirectW(&outline);
    // Bare edit controls on the board window, at Edit1's place, hidden while the others are measured.
    auto bare = [&](DWORD removeStyle, HFONT font, DWORD addStyle = 0) {
        HWND field = CreateWindowExW(0, L"EDIT", L"", (boardStyle & ~removeStyle & ~WS_VISIBLE) | WS_CHILD | addStyle,
            bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, board, nullptr,
            GetModuleHandleW(nullptr), nullptr);
        SendMessageW(field, EM_SETLIMITTEXT, 0, 0);
        if (font)
            SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return field;
    };
    struct Field {
        const char* Name;
        HWND Handle;
        double Slowest = 0;
        std::size_t Measured = 0;
    } fields[] = {
        { "Edit1 of the board (backend)", edit1 },
        { "bare EDIT, same style and font", bare(0, boardFont) },
        { "bare EDIT, no ES_UPPERCASE", bare(ES_UPPERCASE, boardFont) },
        { "bare EDIT, system font", bare(0, nullptr) },
        { "bare EDIT, outline font (Tahoma)", bare(0, outlineFont) },
        { "bare EDIT, ES_MULTILINE", bare(0, boardFont, ES_MULTILINE) },
    };

    std::printf(
        "%-34s %9s %9s %9s %9s %9s %s\n", "field", "digits", "paste s", "Home s", "End s", "typed s", "content");
    for (std::size_t digits : sizes) {
        for (Field& field : fields) {
            const double growth
                = field.Measured ? static_cast<double>(digits) / static_cast<double>(field.Measured) : 1;
            const double expected = field.Slowest * growth * growth;
            if (expected > budget) {
                std::printf(
                    "%-34s %9zu   skipped: about %.0f s expected for its slowest step\n", field.Name, digits, expected);
                continue;
            }
            for (Field& other : fields)
                ShowWindow(other.Handle, &other == &field ? SW_SHOWNA : SW_HIDE);
            const Figures figures = Measure(field.Handle, digits);
            field.Slowest = std::max({ figures.Paste, figures.Home, figures.End, figures.Typed });
            field.Measured = digits;
            std::printf("%-34s %9zu %9.3f %9.3f %9.3f %9.3f %s\n", field.Name, digits, figures.Paste, figures.Home,
                figures.End, figures.Typed, figures.Whole ? "whole" : "CUT");
            std::fflush(stdout);
            SetWindowTextW(field.Handle, L"");
        }
    }
    ShowWindow(edit1, SW_SHOWNA);
    return 0;
}
