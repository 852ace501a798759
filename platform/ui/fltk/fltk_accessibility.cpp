#include "platform/ui/fltk/fltk_accessibility.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

#ifndef ZELTA_ACCESSIBILITY_MODULE_DIR
#error "ZELTA_ACCESSIBILITY_MODULE_DIR must name the installed module's folder, relative to the program's"
#endif

namespace {

bool BridgeTurnedOff()
{
    const char* off = std::getenv("NO_AT_BRIDGE");
    return off && std::strcmp(off, "1") == 0;
}

bool EnvironmentNamesAccessibilityBus()
{
    const char* address = std::getenv("AT_SPI_BUS_ADDRESS");
    return address && *address;
}

// The bus launcher names the accessibility bus on the root window of the display it serves.
bool RootNamesAccessibilityBus()
{
    Atom property = XInternAtom(fl_display, "AT_SPI_BUS", True);
    if (property == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(fl_display, DefaultRootWindow(fl_display), property, 0, 1024, False, XA_STRING,
        &type, &format, &count, &after, &data);
    bool named = status == Success && type == XA_STRING && count > 0;
    if (data)
        XFree(data);
    return named;
}

// The folder of the running program.
std::string ProgramFolder()
{
    std::string path(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return ".";
    path.resize(static_cast<std::size_t>(length));
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The module beside the program (a build tree), else in the program's library folder of an installation.
AccessibilityModuleStart LoadModule(std::string& why)
{
    const std::string folder = ProgramFolder();
    std::string tried;
    for (const std::string& path : { folder + "/" + AccessibilityModuleFile,
             folder + "/" + ZELTA_ACCESSIBILITY_MODULE_DIR + "/" + AccessibilityModuleFile }) {
        if (access(path.c_str(), F_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + path;
            continue;
        }
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            why = std::string("cannot load the accessibility module: ") + dlerror();
            return nullptr;
        }
        auto start = reinterpret_cast<AccessibilityModuleStart>(dlsym(module, AccessibilityModuleStartName));
        if (!start)
            why = path + " has no " + AccessibilityModuleStartName;
        return start;
    }
    why = "no accessibility module at " + tried;
    return nullptr;
}

// Whether the window holds the keyboard focus.
bool WindowHasFocus(Fl_Window& window)
{
    Fl_Widget* focus = Fl::focus();
    return focus && (focus == &window || focus->window() == &window || focus->top_window() == &window);
}

// The text a key types: X gives it in Latin-1 (bytes are code points), ATK wants UTF-8.
std::string Latin1ToUtf8(const char* text, int length)
{
    std::string utf8;
    for (int i = 0; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

} // namespace

FltkAccessibility::FltkAccessibility(AccessibilityModule* module)
    : module_(module)
    , loop_(*module_)
{
    Fl::add_system_handler(KeyToScreenReader, this);
}

FltkAccessibility::~FltkAccessibility()
{
    Fl::remove_system_handler(KeyToScreenReader);
}

int FltkAccessibility::KeyToScreenReader(void* event, void* self)
{
    const auto* x = static_cast<const XEvent*>(event);
    if (x->type != KeyPress && x->type != KeyRelease)
        return 0;
    XKeyEvent copy = x->xkey;
    char text[32];
    KeySym keysym = NoSymbol;
    int length = XLookupString(&copy, text, sizeof text, &keysym, nullptr);
    AccessibleKey key;
    key.Pressed = x->type == KeyPress;
    key.Modifiers = x->xkey.state & 0xFFFF;
    key.Keysym = static_cast<unsigned>(keysym);
    key.Keycode = x->xkey.keycode;
    key.Text = Latin1ToUtf8(text, length);
    key.Time = static_cast<unsigned>(x->xkey.time);
    // Non-zero: FLTK takes the event as handled and drops it.
    return static_cast<FltkAccessibility*>(self)->module_->KeyEvent(key) ? 1 : 0;
}

std::unique_ptr<FltkAccessibility> FltkAccessibility::StartIfBusReachable(const std::string& programName)
{
    // The environment is read first: the root window is asked only where no variable decides.
    if (BridgeTurnedOff() || !(EnvironmentNamesAccessibilityBus() || RootNamesAccessibilityBus()))
        return nullptr;
    std::string why;
    AccessibilityModule* module = nullptr;
    if (AccessibilityModuleStart start = LoadModule(why))
        module = start(programName, "FLTK",
            std::to_string(FL_MAJOR_VERSION) + "." + std::to_string(FL_MINOR_VERSION) + "."
                + std::to_string(FL_PATCH_VERSION),
            why);
    if (!module) {
        std::fprintf(stderr, "%s: %s; the program goes on without a screen reader\n", programName.c_str(), why.c_str());
        return nullptr;
    }
    return std::unique_ptr<FltkAccessibility>(new FltkAccessibility(module));
}

void FltkAccessibility::SetApplicationName(const std::string& name)
{
    module_->Application().SetName(name);
}

void FltkAccessibility::FocusMoved(AccessibleObject* object)
{
    // The same object again: the focus came back into its window, which told its clients that the focus had left;
    // the object tells them again only when they do not know it has the focus.
    if (object == focused_) {
        if (focused_)
            focused_->NotifyFocusChanged(true);
        return;
    }
    AccessibleObject* old = focused_;
    focused_ = object;
    if (old)
        old->NotifyFocusChanged(false);
    if (focused_)
        focused_->NotifyFocusChanged(true);
}

void FltkAccessibility::Forget(AccessibleObject* object)
{
    if (focused_ == object)
        focused_ = nullptr;
}

FltkAccessibleWidget::FltkAccessibleWidget(
    FltkAccessibility& accessibility, AccessibleRole role, Fl_Widget& widget, AccessibleObject* parent)
    : accessibility_(accessibility)
    , role_(role)
    , widget_(widget)
    , object_(accessibility.Module().CreateObject(role, *this, parent))
{
}

FltkAccessibleWidget::~FltkAccessibleWidget()
{
    Fl::remove_timeout(PressFromLoop, this);
    accessibility_.Forget(object_.get());
}

AccessibleStates FltkAccessibleWidget::States()
{
    AccessibleStates states;
    Fl_Window* window = widget_.window();
    states.Visible = widget_.visible() != 0;
    states.Showing = widget_.visible_r() != 0 && window && window->shown() && !Covered();
    states.Enabled = widget_.active_r() != 0;
    states.Focusable = role_ == AccessibleRole::PushButton || role_ == AccessibleRole::Entry;
    states.Focused = states.Focusable && Fl::focus() == &widget_;
    states.Editable = role_ == AccessibleRole::Entry;
    return states;
}

bool FltkAccessibleWidget::Covered() const
{
    // A picture under a visible picture of the same place and size (a marker under the blue one) is not seen.
    Fl_Group* parent = widget_.parent();
    if (role_ != AccessibleRole::Image || !parent)
        return false;
    for (int i = parent->find(widget_) + 1; i < parent->children(); ++i) {
        Fl_Widget* above = parent->child(i);
        if (above->visible() && above->x() == widget_.x() && above->y() == widget_.y() && above->w() == widget_.w()
            && above->h() == widget_.h())
            return true;
    }
    return false;
}

AccessibleBounds FltkAccessibleWidget::ScreenBounds()
{
    Fl_Window* window = widget_.window();
    int originX = window ? window->x_root() : 0;
    int originY = window ? window->y_root() : 0;
    return { originX + widget_.x(), originY + widget_.y(), widget_.w(), widget_.h() };
}

AccessibleBounds FltkAccessibleWidget::CharacterBounds(int offset)
{
    Fl_Window* window = widget_.window();
    if (!ReadCharacterBounds || !window || !window->shown() || !widget_.visible_r())
        return {};
    AccessibleBounds bounds = ReadCharacterBounds(offset);
    if (bounds.Width <= 0)
        return {};
    bounds.X += window->x_root();
    bounds.Y += window->y_root();
    return bounds;
}

int FltkAccessibleWidget::CharacterOffset(const char* text, int byteOffset)
{
    int characters = 0;
    for (int i = 0; i < byteOffset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++characters;
    return characters;
}

int FltkAccessibleWidget::ByteOffset(const char* text, int size, int characterOffset)
{
    int characters = 0;
    for (int i = 0; i < size; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == characterOffset)
                return i;
            ++characters;
        }
    }
    return size;
}

AccessibleTextStyle FltkAccessibleWidget::StyleOf(
    const std::string& family, int pixels, bool bold, Fl_Color text, Fl_Color background)
{
    auto rgb = [](Fl_Color colour) {
        uchar r = 0, g = 0, b = 0;
        Fl::get_color(colour, r, g, b);
        return (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
    };
    AccessibleTextStyle style;
    style.Family = family;
    // The layout's pixels are those of a 96-dpi screen: 3 points in 4 pixels.
    style.Points = (pixels * 3 + 2) / 4;
    style.Bold = bold;
    style.Foreground = rgb(text);
    style.Background = rgb(background);
    return style;
}

void FltkAccessibleWidget::SetTextByClient(const std::string& text)
{
    if (WriteText)
        WriteText(text);
}

void FltkAccessibleWidget::Press()
{
    Fl::remove_timeout(PressFromLoop, this);
    Fl::add_timeout(0.0, PressFromLoop, this);
}

void FltkAccessibleWidget::PressFromLoop(void* self)
{
    auto* widget = static_cast<FltkAccessibleWidget*>(self);
    if (widget->PressNow && widget->widget_.active_r())
        widget->PressNow();
}

bool FltkAccessibleWidget::GrabFocus()
{
    return States().Focusable && widget_.take_focus() != 0;
}

FltkAccessibleWindow::FltkAccessibleWindow(FltkAccessibility& accessibility, AccessibleRole role, Fl_Window& window)
    : window_(window)
    , object_(accessibility.Module().CreateObject(role, *this, nullptr))
{
}

AccessibleStates FltkAccessibleWindow::States()
{
    AccessibleStates states;
    states.Visible = window_.shown() && window_.visible();
    states.Showing = states.Visible;
    states.Enabled = window_.active() != 0;
    states.Active = states.Showing && (IsActive ? IsActive() : WindowHasFocus(window_));
    states.Modal = Modal;
    return states;
}

AccessibleBounds FltkAccessibleWindow::ScreenBounds()
{
    return { window_.x_root(), window_.y_root(), window_.w(), window_.h() };
}
