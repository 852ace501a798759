// The Win32 backend with the real windows of the game, in what only it has (the tests of every backend, the focus and
// the keys among them, are in tests/window/): the system's classic control classes and styles, the focused button's
// default-button style, a field without the system's length limit, the application window with the taskbar button,
// the two boxes, the stay-on-top window lowered below a box, and the decimal separator reread when the regional
// settings change.

#include "board/unit1.h"
#include "check/sum_check.h"
#include "info/unit2.h"
#include "info/unit3.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/win32/win32_control.h"
#include "platform/ui/win32/win32_form.h"
#include "platform/ui/win32/win32_text.h"
#include "tests/support/board_environment.h"
#include "tests/unit/check_recording_view.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <oleacc.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The board, the help window for its text in the system's controls, and the about window for the tests of stacking
// and activation.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new BoardEnvironment(
    [](TForm& board) {
        board.Show();
        Application->ProcessMessages();
    },
    [] {
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
    }));

HWND HandleOf(TControl& control)
{
    return dynamic_cast<Win32ControlPeer&>(*control.Peer()).Handle();
}

HWND HandleOf(TForm& form)
{
    return static_cast<Win32FormPeer&>(form.Peer()).Handle();
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

void Settle()
{
    Application->ProcessMessages();
}

// A key as the system queues it for the window with the focus.
void PressKey(WPARAM key)
{
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
    Settle();
}

class Win32Backend : public ::testing::Test {
protected:
    void SetUp() override
    {
        BoardEnvironment::Errors().clear();
        SetForegroundWindow(HandleOf(*Form1));
        for (TEdit* field : { Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6,
                 Form1->Edit7, Form1->Edit8 })
            field->SetText("");
        Settle();
    }
};

TEST_F(Win32Backend, ControlsAreTheSystemsClassicControls)
{
    const HWND button = HandleOf(*Form1->Button2);
    EXPECT_EQ(ClassOf(button), L"Button");
    EXPECT_EQ(StyleOf(button) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON)) << "not focused: a plain button";
    wchar_t caption[16] = {};
    GetWindowTextW(button, caption, 16);
    EXPECT_STREQ(caption, L"REINICIAR");

    const HWND field = HandleOf(*Form1->Edit1);
    EXPECT_EQ(ClassOf(field), L"Edit");
    EXPECT_NE(StyleOf(field) & ES_UPPERCASE, 0u);
    EXPECT_EQ(StyleOf(field) & ES_MULTILINE, 0u);

    const HWND marker = HandleOf(*Form1->Image1);
    EXPECT_EQ(ClassOf(marker), L"Static");
    EXPECT_EQ(StyleOf(marker) & SS_TYPEMASK, static_cast<DWORD>(SS_OWNERDRAW));
}

TEST_F(Win32Backend, AFieldTakesTheTypingOfAPlayerPastThirtyTwoThousandCharacters)
{
    const HWND field = HandleOf(*Form1->Edit1);
    const std::wstring longText(40000, L'0');
    SetWindowTextW(field, longText.c_str());
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 40000, 40000);
    PostMessageW(field, WM_CHAR, L'4', 1);
    Settle();
    ASSERT_EQ(GetWindowTextLengthW(field), 40001) << "the typed 4 was refused at the end of a long text";
    EXPECT_EQ(Form1->Edit1->Text().size(), 40001u);
    EXPECT_EQ(Form1->Edit1->Text().back(), '4');
}

// A paste of a long text arrives whole, in the field and in the component's text: beyond the system's default limit
// of 32,767 characters, with lower-case letters made capitals on the way. (Wine's edit control takes time that grows
// with the square of the length, about 1 s here; tools/bench-win32-field.sh has the figures.)
TEST_F(Win32Backend, ALongPasteArrivesWhole)
{
    const HWND field = HandleOf(*Form1->Edit1);
    std::wstring pasted(50000, L'0');
    for (std::size_t i = 0; i < pasted.size(); ++i)
        pasted[i] = static_cast<wchar_t>(i % 11 == 10 ? L'e' : L'0' + i % 10);
    ASSERT_TRUE(OpenClipboard(field));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    ASSERT_NE(memory, nullptr);
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    pasted.copy(data, pasted.size());
    data[pasted.size()] = L'\0';
    GlobalUnlock(memory);
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    CloseClipboard();

    SetWindowTextW(field, L"");
    Settle();
    SetFocus(field);
    SendMessageW(field, WM_PASTE, 0, 0);
    Settle();
    std::string expected(pasted.begin(), pasted.end());
    for (char& c : expected)
        c = c == 'e' ? 'E' : c;
    ASSERT_EQ(GetWindowTextLengthW(field), 50000) << "the paste was cut";
    EXPECT_TRUE(Form1->Edit1->Text() == expected)
        << "the field's text is not the pasted one: " << Form1->Edit1->Text().size() << " characters";
    Form1->Edit1->SetText("");
    Settle();
}

TEST(Win32SystemText, LinesEndInCrLfForTheSystemAndInLfForTheLayer)
{
    struct Case {
        const char* Layer;
        const wchar_t* System;
    };
    for (const Case& c : { Case { "", L"" }, Case { "SOMAR", L"SOMAR" }, Case { "UM\nDOIS\n", L"UM\r\nDOIS\r\n" },
             Case { "\n\nFIM", L"\r\n\r\nFIM" }, Case { "AÇÃO\né", L"AÇÃO\r\né" },
             // A CR of its own is no line end: it is kept both ways.
             Case { "A\rB", L"A\rB" }, Case { "A\r\r\nB", L"A\r\r\r\nB" } }) {
        SCOPED_TRACE(c.Layer);
        EXPECT_EQ(ToSystemText(c.Layer), c.System);
        EXPECT_EQ(FromSystemText(c.System), c.Layer);
    }
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TEST_F(Win32Backend, TheHelpTextEndsItsLinesInCrLfInTheSystemsControlsOnly)
{
    // The layer's text ends each of the fourteen lines in LF; the memo and the label hold them ended in CR LF.
    const std::string layerText = Form2->Memo1->Lines().Text();
    ASSERT_EQ(Form2->Memo1->Lines().Count(), 14);
    EXPECT_EQ(layerText.find('\r'), std::string::npos);
    EXPECT_EQ(Form2->Label1->Caption(), layerText);
    for (HWND control : { HandleOf(*Form2->Memo1), HandleOf(*Form2->Label1) }) {
        const std::wstring text = WindowText(control);
        std::wstring lines;
        int lineEnds = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == L'\r') << "an LF without CR at " << i;
                ++lineEnds;
            }
            if (text[i] != L'\r')
                lines += text[i];
        }
        EXPECT_EQ(lineEnds, 14);
        EXPECT_EQ(WideToUtf8(lines), layerText);
    }

    // What the player changes in the memo comes back to the layer in lines ended by LF.
    const TStrings saved = Form2->Memo1->Lines();
    const HWND memo = HandleOf(*Form2->Memo1);
    SendMessageW(memo, EM_SETSEL, 0, -1);
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"UM\r\nDOIS\r\n\r\nTRÊS"));
    Settle();
    EXPECT_EQ(Form2->Memo1->Lines().Lines(), (std::vector<std::string> { "UM", "DOIS", "", "TRÊS" }));
    EXPECT_EQ(Form2->Memo1->Lines().Text(), "UM\nDOIS\n\nTRÊS\n");
    Form2->Memo1->SetLines(saved);
    EXPECT_EQ(WindowText(memo), ToSystemText(layerText));
}

TEST_F(Win32Backend, TheFocusedButtonTakesTheHeavierFrame)
{
    Form1->Button1->SetFocus();
    Settle();
    ASSERT_EQ(GetFocus(), HandleOf(*Form1->Button1));
    EXPECT_EQ(StyleOf(HandleOf(*Form1->Button1)) & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), HandleOf(*Form1->Edit1));
    EXPECT_EQ(StyleOf(HandleOf(*Form1->Button1)) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON))
        << "the frame goes with the focus";
}

std::wstring CaptionOf(HWND window)
{
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    return caption;
}

TEST_F(Win32Backend, OneApplicationWindowCarriesTheTaskbarButtonWithTheTitleAndOwnsEveryForm)
{
    const HWND application = GetWindow(HandleOf(*Form1), GW_OWNER);
    ASSERT_NE(application, nullptr) << "the board window has no owner: it would get a taskbar button of its own";
    EXPECT_EQ(CaptionOf(application), L"KTR - GAME ZELTA") << "the taskbar button's text";
    EXPECT_EQ(CaptionOf(HandleOf(*Form1)), L"KTR - ZELTA GAME") << "the board window's title bar";
    EXPECT_NE(GetClassLongPtrW(application, GCLP_HICON), 0u) << "the taskbar button's icon";

    // The shell gives a button to a shown, unowned window that is no tool window: this one, and none of the forms.
    EXPECT_TRUE(IsWindowVisible(application));
    EXPECT_EQ(GetWindow(application, GW_OWNER), nullptr);
    EXPECT_EQ(GetWindowLongW(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    RECT bounds {};
    GetWindowRect(application, &bounds);
    EXPECT_EQ(bounds.right - bounds.left, 0) << "the application window itself is never seen";
    EXPECT_EQ(bounds.bottom - bounds.top, 0);
    EXPECT_LT(bounds.left, GetSystemMetrics(SM_XVIRTUALSCREEN)) << "nor its one pixel, which Wine would map";
    for (TForm* form : std::initializer_list<TForm*> { Form1, Form3 }) {
        SCOPED_TRACE(form->Name());
        EXPECT_EQ(GetWindow(HandleOf(*form), GW_OWNER), application);
        EXPECT_EQ(GetWindowLongW(HandleOf(*form), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    }
}

TEST_F(Win32Backend, MinimisingTheProgramHidesItsWindowsAndRestoringItShowsThemAgain)
{
    const HWND board = HandleOf(*Form1);
    const HWND application = GetWindow(board, GW_OWNER);
    ASSERT_NE(application, nullptr);
    // The taskbar button minimises the application window; the main form's minimise box (the board has none, but
    // a main form may) minimises it too.
    for (const HWND minimised : { application, board }) {
        SCOPED_TRACE(minimised == board ? "the main form minimised" : "the taskbar button clicked");
        Form3->Show();
        Settle();

        SendMessageW(minimised, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Settle();
        EXPECT_TRUE(IsIconic(application)) << "the taskbar button shows the program minimised";
        EXPECT_FALSE(IsWindowVisible(board));
        EXPECT_FALSE(IsWindowVisible(HandleOf(*Form3))) << "the about window goes with the board";
        EXPECT_TRUE(Form1->Peer().IsMinimized());

        SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
        Settle();
        EXPECT_FALSE(IsIconic(application));
        EXPECT_TRUE(IsWindowVisible(board));
        EXPECT_FALSE(IsIconic(board));
        EXPECT_TRUE(IsWindowVisible(HandleOf(*Form3)));
        EXPECT_NE(GetWindowLongW(HandleOf(*Form3), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "still on top";
        EXPECT_FALSE(Form1->Peer().IsMinimized());
        Form3->Hide();
        Settle();
    }
}

TEST_F(Win32Backend, HidingTheActiveAboutWindowGivesTheActivationBackToTheBoard)
{
    // The system activates the owner of a hidden active window: the application window, which passes it on.
    Form3->Show();
    Settle();
    ASSERT_EQ(GetActiveWindow(), HandleOf(*Form3));
    Form3->Hide();
    Settle();
    EXPECT_EQ(GetActiveWindow(), HandleOf(*Form1));
    EXPECT_EQ(GetForegroundWindow(), HandleOf(*Form1));
}

// What a box looks like while it is open, seen from a timer that then dismisses it.
struct BoxSeen {
    bool Found = false;
    bool HasIcon = false;
    std::wstring Text;
    bool AboutOnTop = true;
    bool BoardEnabled = true;
    bool AboutEnabled = true;
    HWND Owner = nullptr;
};
BoxSeen* CurrentBox = nullptr;

BOOL CALLBACK FindIconAndText(HWND child, LPARAM)
{
    if (ClassOf(child) == L"Static") {
        if ((StyleOf(child) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)
            && SendMessageW(child, STM_GETICON, 0, 0) != 0)
            CurrentBox->HasIcon = true;
        wchar_t text[256] = {};
        GetWindowTextW(child, text, 256);
        if (text[0])
            CurrentBox->Text = text;
    }
    return TRUE;
}

void CALLBACK LookAtTheBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowW(L"#32770", L"KTR - GAME ZELTA");
    if (!box)
        return;
    KillTimer(nullptr, timer);
    CurrentBox->Found = true;
    EnumChildWindows(box, FindIconAndText, 0);
    CurrentBox->AboutOnTop = (GetWindowLongW(HandleOf(*Form3), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    CurrentBox->BoardEnabled = IsWindowEnabled(HandleOf(*Form1)) != 0;
    CurrentBox->AboutEnabled = IsWindowEnabled(HandleOf(*Form3)) != 0;
    CurrentBox->Owner = GetWindow(box, GW_OWNER);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

BoxSeen ShowBoxAndLook(bool error, const std::string& text)
{
    BoxSeen seen;
    CurrentBox = &seen;
    SetTimer(nullptr, 0, 50, LookAtTheBox);
    if (error)
        ShowErrorBox(text);
    else
        ShowMessage(text);
    CurrentBox = nullptr;
    return seen;
}

TEST_F(Win32Backend, TheBoxesAreModalTheErrorBoxHasTheStopIconAndTheAboutWindowGoesDownMeanwhile)
{
    Form3->Show();
    Settle();
    ASSERT_NE(GetWindowLongW(HandleOf(*Form3), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "the about window stays on top";

    const BoxSeen message = ShowBoxAndLook(false, "PARAB\u00c9NS VOC\u00ca ACABA DE GANHAR.");
    ASSERT_TRUE(message.Found) << "no box captioned with the application title";
    EXPECT_EQ(message.Text, L"PARAB\u00c9NS VOC\u00ca ACABA DE GANHAR.");
    EXPECT_FALSE(message.HasIcon);
    EXPECT_FALSE(message.AboutOnTop);
    EXPECT_FALSE(message.BoardEnabled) << "the board takes no input while a box is open";
    EXPECT_FALSE(message.AboutEnabled) << "nor does the about window";

    const BoxSeen error = ShowBoxAndLook(true, "Floating point overflow.");
    ASSERT_TRUE(error.Found);
    EXPECT_EQ(error.Text, L"Floating point overflow.");
    EXPECT_TRUE(error.HasIcon);
    EXPECT_FALSE(error.AboutOnTop);

    EXPECT_NE(GetWindowLongW(HandleOf(*Form3), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "raised again after the box";
    EXPECT_TRUE(IsWindowEnabled(HandleOf(*Form1)));
    EXPECT_TRUE(IsWindowEnabled(HandleOf(*Form3)));
    Form3->Hide();
    Settle();
}

// A box belongs to the program's active window, so that a click on that window cannot raise it over the box; with
// no active window of the program, to the board.
TEST_F(Win32Backend, ABoxIsOwnedByTheActiveWindowOrElseTheBoard)
{
    for (TForm* active : { static_cast<TForm*>(Form1), static_cast<TForm*>(Form3) }) {
        if (active == Form3)
            Form3->Show();
        SetActiveWindow(HandleOf(*active));
        Settle();
        ASSERT_EQ(GetActiveWindow(), HandleOf(*active));
        const BoxSeen message = ShowBoxAndLook(false, "VOCE EST\u00c1 USANDO N\u00daMEROS INCORRETOS OU REPETIDOS.");
        ASSERT_TRUE(message.Found);
        EXPECT_EQ(message.Owner, HandleOf(*active)) << "the box is not owned by the active window";
        const BoxSeen error = ShowBoxAndLook(true, "Floating point overflow.");
        ASSERT_TRUE(error.Found);
        EXPECT_EQ(error.Owner, HandleOf(*active)) << "the error box is not owned by the active window";
        EXPECT_TRUE(IsWindowEnabled(HandleOf(*Form1)));
        EXPECT_TRUE(IsWindowEnabled(HandleOf(*Form3)));
    }
    Form3->Hide();
    Settle();

    // The program in the background: the board owns the box.
    SetActiveWindow(nullptr);
    Settle();
    if (GetActiveWindow() == nullptr) {
        const BoxSeen message = ShowBoxAndLook(false, "PARAB\u00c9NS VOC\u00ca ACABA DE GANHAR.");
        ASSERT_TRUE(message.Found);
        EXPECT_EQ(message.Owner, HandleOf(*Form1));
    }
    SetActiveWindow(HandleOf(*Form1));
    Settle();
}

// Sets the user's decimal separator as the regional settings do, and tells the program's windows.
void ChangeDecimalSeparator(const wchar_t* separator)
{
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    SendMessageW(HandleOf(*Form1), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
}

TEST_F(Win32Backend, ARegionalSettingsChangeTakesEffectAtTheNextCheck)
{
    wchar_t original[8] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original, 8), 0);
    const std::array<std::string, 8> commaSquare { "4,1", "6,7", "4,2", "5,1", "4,9", "5,8", "3,3", "5,9" };

    ChangeDecimalSeparator(L",");
    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
    RecordingView first(commaSquare);
    RunCheck(first);
    const std::string closing = "message N\u00c3O FOI DESTA VEZ. TENTE NOVAMENTE.\n";
    const std::string trace = first.Trace();
    EXPECT_EQ(trace.substr(trace.size() - std::min(trace.size(), closing.size())), closing);

    ChangeDecimalSeparator(L".");
    EXPECT_EQ(FormatSettings.DecimalSeparator, '.');
    RecordingView second(commaSquare);
    EXPECT_THROW(RunCheck(second), EConvertError) << "the comma is no longer the separator";

    ChangeDecimalSeparator(original);
}

} // namespace

namespace {

// What a screen reader reads of a control through the system's accessibility support (oleacc), as a client in
// another program would ask for it: the client object of the control's window.
struct AccessibleReading {
    std::wstring Name;
    std::wstring Description;
    LONG Role = 0;
    LONG State = 0;
};

AccessibleReading ReadAccessible(HWND window)
{
    AccessibleReading reading;
    IAccessible* object = nullptr;
    HRESULT result
        = AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    EXPECT_TRUE(SUCCEEDED(result) && object) << "AccessibleObjectFromWindow failed: " << std::hex << result;
    if (!object)
        return reading;
    VARIANT self {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        reading.Name = name;
        SysFreeString(name);
    }
    BSTR description = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &description)) && description) {
        reading.Description = description;
        SysFreeString(description);
    }
    VARIANT value {};
    if (SUCCEEDED(object->get_accRole(self, &value)) && value.vt == VT_I4)
        reading.Role = value.lVal;
    VariantClear(&value);
    if (SUCCEEDED(object->get_accState(self, &value)) && value.vt == VT_I4)
        reading.State = value.lVal;
    VariantClear(&value);
    object->Release();
    return reading;
}

} // namespace

TEST_F(Win32Backend, FieldsAndMarkersHaveTheNamesAScreenReaderReads)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::pair<TEdit*, const wchar_t*> fields[] = {
        { Form1->Edit1, L"1º CAMPO" },
        { Form1->Edit2, L"2º CAMPO" },
        { Form1->Edit3, L"3º CAMPO" },
        { Form1->Edit4, L"4º CAMPO" },
        { Form1->Edit5, L"5º CAMPO" },
        { Form1->Edit6, L"6º CAMPO" },
        { Form1->Edit7, L"7º CAMPO" },
        { Form1->Edit8, L"8º CAMPO" },
    };
    for (const auto& [field, name] : fields) {
        AccessibleReading reading = ReadAccessible(HandleOf(*field));
        EXPECT_EQ(reading.Name, name);
        EXPECT_EQ(reading.Role, ROLE_SYSTEM_TEXT) << "a field stays the system's edit";
    }
    // A marker names its colour and the line it ends; hidden ones are invisible, shown ones not.
    const std::pair<TImage*, const wchar_t*> markers[] = {
        { Form1->Image1, L"BOLINHA VERMELHA NA PONTA DA DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO" },
        { Form1->Image22, L"BOLINHA VERDE NA PONTA DA LINHA DE CIMA" },
        { Form1->Image40, L"BOLINHA AZUL NA PONTA DA LINHA DO MEIO" },
        { Form1->Image33, L"5" },
    };
    for (const auto& [marker, name] : markers) {
        AccessibleReading reading = ReadAccessible(HandleOf(*marker));
        EXPECT_EQ(reading.Name, name);
        EXPECT_EQ(reading.Role, ROLE_SYSTEM_GRAPHIC);
        EXPECT_EQ((reading.State & STATE_SYSTEM_INVISIBLE) != 0, !marker->Visible()) << "the marker's visibility";
    }
    Form1->Image22->SetVisible(true);
    Settle();
    EXPECT_EQ(ReadAccessible(HandleOf(*Form1->Image22)).State & STATE_SYSTEM_INVISIBLE, 0) << "a shown marker";
    Form1->Image22->SetVisible(false);
    Settle();
    // Buttons keep the names the system gives them: their captions. (Wine 8 calls their role a client area, so the
    // role is not checked.)
    EXPECT_EQ(ReadAccessible(HandleOf(*Form1->Button1)).Name, L"SOMAR");
    // What a check leaves is the description of the check button and of a field, after their names; without one
    // the system's own answers again.
    Form1->Button1->SetAccessibleDescription("N\u00c3O SOMAM 15: LINHA DE BAIXO.");
    Form1->Edit8->SetAccessibleDescription("LINHA DE BAIXO N\u00c3O SOMA 15.");
    AccessibleReading button = ReadAccessible(HandleOf(*Form1->Button1));
    EXPECT_EQ(button.Name, L"SOMAR");
    EXPECT_EQ(button.Description, L"N\u00c3O SOMAM 15: LINHA DE BAIXO.");
    AccessibleReading field = ReadAccessible(HandleOf(*Form1->Edit8));
    EXPECT_EQ(field.Name, L"8º CAMPO");
    EXPECT_EQ(field.Description, L"LINHA DE BAIXO N\u00c3O SOMA 15.");
    Form1->Button1->SetAccessibleDescription("");
    Form1->Edit8->SetAccessibleDescription("");
    EXPECT_EQ(ReadAccessible(HandleOf(*Form1->Button1)).Description, L"");
    CoUninitialize();
}
