#include "platform/ui/fltk/fltk_widgetset.h"

#include "platform/ui/classic_scheme.h"
#include "platform/ui/fltk/fltk_button.h"
#include "platform/ui/fltk/fltk_edit.h"
#include "platform/ui/fltk/fltk_form.h"
#include "platform/ui/fltk/fltk_image.h"
#include "platform/ui/fltk/fltk_label.h"
#include "platform/ui/fltk/fltk_loop_wake.h"
#include "platform/ui/fltk/fltk_memo.h"
#include "platform/ui/fltk/fltk_message_box.h"
#include "platform/ui/window_icon.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace {

// The program's name for the messages of the handlers below, which X and FLTK call without user data.
std::string& NameInMessages()
{
    static std::string name;
    return name;
}

// A lost connection to the X server (the server ended, the network went away): said in the program's words, and
// the program ends, as Xlib requires of this handler.
int ConnectionLost(Display* display)
{
    const char* name = display ? DisplayString(display) : nullptr;
    std::fprintf(
        stderr, "%s: the connection to the X display \"%s\" was lost\n", NameInMessages().c_str(), name ? name : "");
    std::_Exit(1);
}

// FLTK's own error and fatal-error messages, prefixed with the program's name like every other message.
void SayToolkitMessage(const char* format, va_list arguments)
{
    char message[1024];
    std::vsnprintf(message, sizeof message, format, arguments);
    std::string text = message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    std::fprintf(stderr, "%s: %s\n", NameInMessages().c_str(), text.c_str());
}

void ToolkitError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    SayToolkitMessage(format, arguments);
    va_end(arguments);
}

void ToolkitFatal(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    SayToolkitMessage(format, arguments);
    va_end(arguments);
    std::_Exit(1);
}

} // namespace

FltkWidgetSet::FltkWidgetSet(EventGuard& guard)
    : guard_(guard)
{
}

FltkWidgetSet::~FltkWidgetSet()
{
    if (initialized_)
        Fl::remove_system_handler(WatchActiveWindow);
}

void FltkWidgetSet::Initialize(const std::string& programName)
{
    programName_ = programName;
    // FLTK ends the process when it cannot open the display; ask first, so that the program can say it in one line.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        throw std::runtime_error(std::string("cannot open the X display")
            + (name && *name ? std::string(" \"") + name + "\"" : std::string(" (DISPLAY is not set)")));
    }
    fl_open_display(display);
    NameInMessages() = programName_;
    XSetIOErrorHandler(ConnectionLost);
    Fl::error = ToolkitError;
    Fl::fatal = ToolkitFatal;
    // The classic, unthemed look: no scheme and the classic scheme's colours. Keyboard focus stays on (the controls
    // draw their own focus marks).
    Fl::scheme("none");
    Fl::visible_focus(1);
    Fl::background(0xC0, 0xC0, 0xC0);
    Fl::background2(0xFF, 0xFF, 0xFF);
    Fl::foreground(0, 0, 0);
    Fl::set_color(FL_SELECTION_COLOR, 0x00, 0x00, 0x80);
    Fl_Window::default_xclass(programName_.c_str());
    fonts_.Initialize();
    atoms_.Intern(fl_display);
    // The window manager names the active window on the root; the program hears of each change, keeping the root
    // events FLTK already asked for.
    Window root = DefaultRootWindow(fl_display);
    XWindowAttributes attributes {};
    XGetWindowAttributes(fl_display, root, &attributes);
    XSelectInput(fl_display, root, attributes.your_event_mask | PropertyChangeMask);
    Fl::add_system_handler(WatchActiveWindow, this);
    accessibility_ = FltkAccessibility::StartIfBusReachable(programName_);
    initialized_ = true;
}

void FltkWidgetSet::AddForm(FltkFormPeer& form)
{
    forms_.push_back(&form);
}

void FltkWidgetSet::RemoveForm(FltkFormPeer& form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

int FltkWidgetSet::WatchActiveWindow(void* event, void* data)
{
    auto* widgets = static_cast<FltkWidgetSet*>(data);
    const auto* x = static_cast<const XEvent*>(event);
    if (x->type == PropertyNotify && x->xproperty.window == DefaultRootWindow(fl_display)
        && x->xproperty.atom == widgets->atoms_.NetActiveWindow)
        widgets->UpdateApplicationActive();
    if (x->type == FocusIn || x->type == FocusOut)
        widgets->InputFocusMoved(x->xfocus);
    // FLTK handles the event as before.
    return 0;
}

void FltkWidgetSet::InputFocusMoved(const XFocusChangeEvent& focus)
{
    // The focus moving inside the window (from or to a window within it), or going to a keyboard grab and back (a
    // window manager's key binding) leaves the window active or inactive as it was. The focus that follows the
    // pointer (the server's PointerRoot focus, after a window closed) is the keyboard's all the same.
    if (focus.detail == NotifyInferior || focus.detail == NotifyPointerRoot || focus.detail == NotifyDetailNone
        || focus.mode == NotifyGrab || focus.mode == NotifyUngrab)
        return;
    for (FltkFormPeer* form : forms_)
        if (form->Window().shown() && fl_xid(&form->Window()) == focus.window) {
            form->InputFocusMoved(focus.type == FocusIn);
            return;
        }
}

void FltkWidgetSet::UpdateApplicationActive()
{
    Window active = None;
    // The program is active while one of its windows (a box included) is the active one.
    bool applicationActive = !ReadActiveWindow(fl_display, atoms_, active) || (active != None && fl_find(active));
    if (applicationActive == applicationActive_)
        return;
    applicationActive_ = applicationActive;
    for (FltkFormPeer* form : forms_)
        form->ApplicationActivityChanged();
}

void FltkWidgetSet::SetApplicationTitle(const std::string& title)
{
    title_ = title;
    if (accessibility_)
        accessibility_->SetApplicationName(title_);
}

void FltkWidgetSet::SetApplicationLanguage(const std::string& language)
{
    if (accessibility_)
        accessibility_->Module().SetLanguage(language);
}

void FltkWidgetSet::SetApplicationIcon(const std::vector<IconImage>& images)
{
    icons_.clear();
    std::vector<const Fl_RGB_Image*> pointers;
    for (const IconImage* image : WindowIconImages(images)) {
        auto icon = std::make_unique<Fl_RGB_Image>(image->Rgba.data(), image->Width, image->Height, 4);
        // The image must outlive the call; Fl_RGB_Image only points at the data, so copy it.
        icons_.emplace_back(static_cast<Fl_RGB_Image*>(icon->copy()));
        pointers.push_back(icons_.back().get());
    }
    Fl_Window::default_icons(pointers.data(), static_cast<int>(pointers.size()));
}

std::unique_ptr<FormPeer> FltkWidgetSet::CreateForm(FormEvents& events)
{
    return std::make_unique<FltkFormPeer>(*this, events);
}

std::unique_ptr<ButtonPeer> FltkWidgetSet::CreateButton(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<FltkButtonPeer>(*this, static_cast<FltkFormPeer&>(parent), events);
}

std::unique_ptr<EditPeer> FltkWidgetSet::CreateEdit(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<FltkEditPeer>(*this, static_cast<FltkFormPeer&>(parent), events);
}

std::unique_ptr<ImagePeer> FltkWidgetSet::CreateImage(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<FltkImagePeer>(*this, static_cast<FltkFormPeer&>(parent), events);
}

std::unique_ptr<LabelPeer> FltkWidgetSet::CreateLabel(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<FltkLabelPeer>(*this, static_cast<FltkFormPeer&>(parent), events);
}

std::unique_ptr<MemoPeer> FltkWidgetSet::CreateMemo(FormPeer& parent, ControlEvents& events, int /*place*/)
{
    return std::make_unique<FltkMemoPeer>(*this, static_cast<FltkFormPeer&>(parent), events);
}

int FltkWidgetSet::ScreenFontHeight(const TFont& font)
{
    return fonts_.ScreenPixelSize(font);
}

int FltkWidgetSet::TextHeight(const TFont& screenFont)
{
    fonts_.Select(screenFont);
    return fl_height();
}

TRect FltkWidgetSet::MeasureText(const TFont& screenFont, const std::string& text, int maxWidth)
{
    fonts_.Select(screenFont);
    int width = maxWidth;
    int height = 0;
    // A final line break ends the last line; it starts no new one.
    fl_measure(text.c_str(), width, height, 0);
    return { 0, 0, width, height };
}

TColor FltkWidgetSet::ResolveColor(TColor color)
{
    return ClassicSchemeColor(color);
}

Fl_Color FltkWidgetSet::ToFlColor(TColor color)
{
    TColor rgb = ResolveColor(color);
    return fl_rgb_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8), static_cast<uchar>(rgb));
}

void FltkWidgetSet::ShowMessageBox(MessageBoxKind kind, const std::string& text)
{
    FltkMessageBox box(*this, kind, text);
    box.Run();
}

void FltkWidgetSet::Run()
{
    quit_ = false;
    while (!quit_)
        Fl::wait(1e20);
    FltkLoopWake::Clear();
}

void FltkWidgetSet::Quit()
{
    quit_ = true;
    FltkLoopWake::Request();
}

void FltkWidgetSet::ProcessMessages()
{
    Fl::check();
    Fl::flush();
    if (fl_display)
        XSync(fl_display, False);
    Fl::check();
}

void FltkWidgetSet::Dispatch(const std::function<void()>& handler)
{
    guard_.Dispatch(handler);
}

void FltkTrampoline(Fl_Widget*, void* target)
{
    auto* callbackTarget = static_cast<FltkCallbackTarget*>(target);
    callbackTarget->Widgets().Dispatch([callbackTarget] { callbackTarget->OnCallback(); });
}

std::unique_ptr<WidgetSet> CreateWidgetSet(EventGuard& guard)
{
    return std::make_unique<FltkWidgetSet>(guard);
}
