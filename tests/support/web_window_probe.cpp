// The window probe of the web backend, for the window suite played in headless chromium (tests/web/
// run_window_suite.js): the windows and controls are elements of the page, read where they are (bounds, order, focus,
// text); what only the browser's driver can do, the page asks it for through Module.zeltaProbe (a promise): a
// screenshot of a window's client area, and real key presses (DevTools Input events, which the page cannot make of
// its own). The program waits for the answer with Asyncify, as it waits for its events.

#include "platform/ui/application.h"
#include "platform/ui/control_owner.h"
#include "platform/ui/form.h"
#include "platform/ui/web/web_control.h"
#include "platform/ui/web/web_form.h"
#include "platform/ui/web/web_widgetset.h"
#include "tests/support/window_probe.h"

#include <cstdint>
#include <cstdlib>
#include <emscripten.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// The page's side in JavaScript, which clang-format would take for C++.
// clang-format off

// Asks the page's driver (JSON in, JSON out); the answer is malloc'd.
EM_ASYNC_JS(char*, zelta_probe_ask, (const char* request), {
    const answer = await Module['zeltaProbe'](UTF8ToString(request));
    return allocateUTF8(answer);
});

// The client area of a window, captured by the driver: RGB bytes (malloc'd), its width and height in size[0..1].
EM_ASYNC_JS(std::uint8_t*, zelta_probe_capture, (int form, int* size), {
    const client = Module['zeltaDesktop'].objects[form].client;
    const r = client.getBoundingClientRect();
    const answer = JSON.parse(await Module['zeltaProbe'](JSON.stringify({ what: 'capture',
        x: Math.round(r.left + client.clientLeft), y: Math.round(r.top + client.clientTop),
        width: client.clientWidth, height: client.clientHeight })));
    const bytes = Uint8Array.from(atob(answer.rgb), function (c) { return c.charCodeAt(0); });
    const p = _malloc(bytes.length);
    HEAPU8.set(bytes, p);
    HEAP32[size >> 2] = answer.width;
    HEAP32[(size >> 2) + 1] = answer.height;
    return p;
});

// Whether a window is on the screen (shown, not minimised).
EM_JS(int, zelta_probe_shown, (int form), {
    const root = Module['zeltaDesktop'].objects[form].root;
    return root.style.display !== 'none' && root.getClientRects().length > 0 ? 1 : 0;
});

// Where the driver clicks to activate a window, as a player clicks its title bar: x and y in place[0..1].
EM_JS(void, zelta_probe_title_point, (int form, int* place), {
    const r = Module['zeltaDesktop'].objects[form].titleBar.getBoundingClientRect();
    HEAP32[place >> 2] = Math.round(r.left + r.width / 2);
    HEAP32[(place >> 2) + 1] = Math.round(r.top + r.height / 2);
});

// A control's element against its window's client area: left, top, width, height in bounds[0..3].
EM_JS(void, zelta_probe_bounds, (int form, int control, int* bounds), {
    const D = Module['zeltaDesktop'];
    const client = D.objects[form].client.getBoundingClientRect();
    const frame = D.objects[form].client;
    const r = D.objects[control].element.getBoundingClientRect();
    HEAP32[bounds >> 2] = Math.round(r.left - client.left - frame.clientLeft);
    HEAP32[(bounds >> 2) + 1] = Math.round(r.top - client.top - frame.clientTop);
    HEAP32[(bounds >> 2) + 2] = Math.round(r.width);
    HEAP32[(bounds >> 2) + 3] = Math.round(r.height);
});

// A control's element's place among its window's elements, in drawing order (a later one is drawn over).
EM_JS(int, zelta_probe_stacking, (int control), {
    const e = Module['zeltaDesktop'].objects[control].element;
    const z = Number(e.style.zIndex) || 0;
    return z * 100000 + Array.prototype.indexOf.call(e.parentNode.children, e);
});

// Whether the page's focused element is the control's element.
EM_JS(int, zelta_probe_focused, (int control), {
    const e = Module['zeltaDesktop'].objects[control].element;
    return document.activeElement === e ? 1 : 0;
});

// A field's text (malloc'd) and its selection.
EM_JS(char*, zelta_probe_text, (int control), {
    return allocateUTF8(Module['zeltaDesktop'].objects[control].element.value || "");
});
EM_JS(void, zelta_probe_selection, (int control, int* range), {
    const e = Module['zeltaDesktop'].objects[control].element;
    HEAP32[range >> 2] = e.selectionStart | 0;
    HEAP32[(range >> 2) + 1] = e.selectionEnd | 0;
});

// The end of the test program, told to the page at once (the runtime's own exit waits for what Asyncify keeps alive).
EM_JS(void, zelta_probe_ended, (int status), { Module['onExit'](status); });

class EndOfProgram : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& suite) override { zelta_probe_ended(suite.Passed() ? 0 : 1); }
};

const bool reportsTheEnd = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndOfProgram);
    return true;
}();

// A window of the page's desktop that is none of the program's (no form behind it): shown, it takes the activation
// as another program's window would.
EM_JS(int, zelta_probe_open_other_window, (), {
    const D = Module['zeltaDesktop'];
    const id = D.createForm(0);
    D.setCaption(id, 'OUTRO PROGRAMA');
    D.setClientSize(id, 60, 40);
    D.showForm(id);
    return id;
});

EM_JS(void, zelta_probe_close_other_window, (int id), {
    const D = Module['zeltaDesktop'];
    D.hideForm(id);
    D.destroyForm(id);
});

// clang-format on

int otherWindow = 0;

int FormId(FormPeer& peer)
{
    return static_cast<WebFormPeer&>(peer).Id();
}

int FormId(TForm& form)
{
    return FormId(form.Peer());
}

int ControlId(TControl& control)
{
    // A hidden picture's element is made when it is first shown or once the page is idle, which these tests do
    // not wait for: it is made now, at its place, as it would be then.
    control.EnsurePeer();
    const ControlPeer* generic = control.Peer();
    WebControlPeer* peer = generic ? static_cast<WebWidgetSet&>(Application->Widgets()).ControlOf(*generic) : nullptr;
    if (!peer)
        throw std::logic_error(control.Name() + " has no web peer");
    return peer->Id();
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Sends a request to the driver and handles the events it caused.
void Ask(const std::string& request)
{
    char* answer = zelta_probe_ask(request.c_str());
    std::string text = answer;
    std::free(answer);
    if (text != "\"done\"")
        throw std::runtime_error("the page's driver answered " + text + " to " + request);
    Settle();
}

} // namespace

void ShowAndSettle(TForm& form)
{
    form.Show();
    Settle();
}

RgbImage CaptureClientArea(TForm& form)
{
    RgbImage image;
    Settle();
    if (!zelta_probe_shown(FormId(form)))
        return image;
    int size[2] = {};
    std::uint8_t* rgb = zelta_probe_capture(FormId(form), size);
    image.Width = size[0];
    image.Height = size[1];
    image.Rgb.assign(rgb, rgb + static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 3);
    std::free(rgb);
    return image;
}

TRect ControlBounds(TControl& control)
{
    int bounds[4] = {};
    zelta_probe_bounds(FormId(control.Owner().Peer()), ControlId(control), bounds);
    return { bounds[0], bounds[1], bounds[2], bounds[3] };
}

int StackingIndex(TControl& control)
{
    return zelta_probe_stacking(ControlId(control));
}

void ActivateWindow(TForm& form)
{
    int place[2] = {};
    zelta_probe_title_point(FormId(form), place);
    Ask("{\"what\":\"click\",\"x\":" + std::to_string(place[0]) + ",\"y\":" + std::to_string(place[1]) + "}");
}

void ActivateAnotherWindow(TForm& form)
{
    if (!otherWindow)
        otherWindow = zelta_probe_open_other_window();
    // The page queues the activation's events at once.
    Settle();
    if (form.Active())
        throw std::runtime_error("the form was not told that its window lost the activation to another window");
}

void CloseAnotherWindow()
{
    if (!otherWindow)
        return;
    zelta_probe_close_other_window(otherWindow);
    otherWindow = 0;
    Settle();
}

TControl* FocusedControl(TForm& form)
{
    for (int i = 0; i < form.ControlCount(); ++i) {
        TControl& control = form.Controls(i);
        if (control.Peer() && zelta_probe_focused(ControlId(control)))
            return &control;
    }
    return nullptr;
}

void PressKey(TForm&, ProbeKey key)
{
    const char* name = "";
    bool shift = false;
    switch (key) {
    case ProbeKey::Tab:
        name = "Tab";
        break;
    case ProbeKey::ShiftTab:
        name = "Tab";
        shift = true;
        break;
    case ProbeKey::Enter:
        name = "Enter";
        break;
    case ProbeKey::KeypadEnter:
        name = "NumpadEnter";
        break;
    case ProbeKey::Space:
        name = " ";
        break;
    case ProbeKey::Escape:
        name = "Escape";
        break;
    case ProbeKey::Left:
        name = "ArrowLeft";
        break;
    case ProbeKey::Up:
        name = "ArrowUp";
        break;
    case ProbeKey::Right:
        name = "ArrowRight";
        break;
    case ProbeKey::Down:
        name = "ArrowDown";
        break;
    }
    Ask(std::string("{\"what\":\"key\",\"key\":") + Quoted(name) + ",\"shift\":" + (shift ? "true" : "false") + "}");
}

void TypeText(TForm&, const std::string& text)
{
    Ask("{\"what\":\"type\",\"text\":" + Quoted(text) + "}");
}

std::string ControlText(TControl& control)
{
    char* text = zelta_probe_text(ControlId(control));
    std::string result = text;
    std::free(text);
    return result;
}

TextSelection SelectedText(TControl& control)
{
    int range[2] = {};
    zelta_probe_selection(ControlId(control), range);
    return { range[0], range[1] };
}
