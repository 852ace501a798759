// zelta-window-probe: what the end-to-end scripts cannot ask xdotool or xprop. It reads the pixels of a window on
// the X server named by DISPLAY and prints plain text for the shell, or sends the close request of a close box.
//
//   pixels WINDOW X,Y ...          the colour of each pixel as RRGGBB, one a line
//   count WINDOW X Y W H RRGGBB [TOLERANCE]
//                                  how many pixels of the rectangle have that colour, each channel within
//                                  TOLERANCE of it (0 unless given: exactly that colour)
//   ink WINDOW X Y W H             the bounding box "X Y W H" of the pixels of the rectangle that differ from its
//                                  top-left pixel, or "none"
//   digest WINDOW X Y W H          a digest of the rectangle's pixels, to tell whether two images are the same
//   save WINDOW FILE.ppm           the whole client area as a PPM picture
//   text-end WINDOW                "full-stop" when the last line of a message box's text ends with a full stop,
//                                  otherwise what it ends with
//   close WINDOW                   sends WM_DELETE_WINDOW, as a window manager does for the close box
//   clipboard                      prints the text of the CLIPBOARD selection (UTF-8); exit status 3 when none
//   clear-clipboard                leaves the CLIPBOARD selection without an owner
//
// WINDOW is an X window id (decimal or 0x hex, as xdotool prints it). Exit status 0 on success, 1 for a usage
// error, 2 when the X server or the window could not be read.

#include "text_end.h"
#include "window_image.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string lastXError;

int RecordXError(Display* display, XErrorEvent* event)
{
    char text[256] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    lastXError = text;
    return 0;
}

long ParseNumber(const std::string& text, const char* what)
{
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used, 0);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw UsageError(std::string("not a number for ") + what + ": '" + text + "'");
    return value;
}

std::uint32_t ParseColour(const std::string& text)
{
    std::size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used, 16);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.size() != 6 || used != 6)
        throw UsageError("not a colour RRGGBB: '" + text + "'");
    return static_cast<std::uint32_t>(value);
}

struct Rect {
    int X, Y, W, H;
};

Rect ParseRect(const std::vector<std::string>& args, std::size_t first, const WindowImage& image)
{
    if (args.size() < first + 4)
        throw UsageError("expected X Y W H");
    Rect rect { static_cast<int>(ParseNumber(args[first], "X")), static_cast<int>(ParseNumber(args[first + 1], "Y")),
        static_cast<int>(ParseNumber(args[first + 2], "W")), static_cast<int>(ParseNumber(args[first + 3], "H")) };
    if (rect.W <= 0 || rect.H <= 0 || rect.X < 0 || rect.Y < 0 || rect.X + rect.W > image.Width()
        || rect.Y + rect.H > image.Height())
        throw std::out_of_range("rectangle " + args[first] + " " + args[first + 1] + " " + args[first + 2] + " "
            + args[first + 3] + " does not lie inside the " + std::to_string(image.Width()) + "x"
            + std::to_string(image.Height()) + " window");
    return rect;
}

void PrintColour(std::uint32_t colour)
{
    std::printf("%06X\n", static_cast<unsigned>(colour));
}

void Pixels(const WindowImage& image, const std::vector<std::string>& args)
{
    if (args.size() < 3)
        throw UsageError("pixels needs at least one X,Y");
    for (std::size_t i = 2; i < args.size(); ++i) {
        std::size_t comma = args[i].find(',');
        if (comma == std::string::npos)
            throw UsageError("expected X,Y: '" + args[i] + "'");
        PrintColour(image.Pixel(static_cast<int>(ParseNumber(args[i].substr(0, comma), "X")),
            static_cast<int>(ParseNumber(args[i].substr(comma + 1), "Y"))));
    }
}

void Count(const WindowImage& image, const std::vector<std::string>& args)
{
    Rect rect = ParseRect(args, 2, image);
    if (args.size() != 7 && args.size() != 8)
        throw UsageError("count needs X Y W H RRGGBB [TOLERANCE]");
    std::uint32_t colour = ParseColour(args[6]);
    long tolerance = args.size() == 8 ? ParseNumber(args[7], "TOLERANCE") : 0;
    auto near = [&](std::uint32_t pixel) {
        for (int shift = 0; shift < 24; shift += 8) {
            long difference = static_cast<long>((pixel >> shift) & 0xFF) - static_cast<long>((colour >> shift) & 0xFF);
            if (difference > tolerance || -difference > tolerance)
                return false;
        }
        return true;
    };
    long count = 0;
    for (int y = rect.Y; y < rect.Y + rect.H; ++y)
        for (int x = rect.X; x < rect.X + rect.W; ++x)
            count += near(image.Pixel(x, y)) ? 1 : 0;
    std::printf("%ld\n", count);
}

void Ink(const WindowImage& image, const std::vector<std::string>& args)
{
    Rect rect = ParseRect(args, 2, image);
    std::uint32_t ground = image.Pixel(rect.X, rect.Y);
    int left = rect.X + rect.W, top = rect.Y + rect.H, right = -1, bottom = -1;
    for (int y = rect.Y; y < rect.Y + rect.H; ++y) {
        for (int x = rect.X; x < rect.X + rect.W; ++x) {
            if (image.Pixel(x, y) == ground)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        std::printf("none\n");
    else
        std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
}

void Digest(const WindowImage& image, const std::vector<std::string>& args)
{
    Rect rect = ParseRect(args, 2, image);
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (int y = rect.Y; y < rect.Y + rect.H; ++y) {
        for (int x = rect.X; x < rect.X + rect.W; ++x) {
            std::uint32_t pixel = image.Pixel(x, y);
            for (int shift = 0; shift < 24; shift += 8) {
                hash ^= (pixel >> shift) & 0xFF;
                hash *= 1099511628211ull;
            }
        }
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
}

void Close(Display* display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

constexpr int NoClipboardText = 3;

// Asks the owner of CLIPBOARD for its text and prints it; waits at most two seconds for the answer.
int PrintClipboard(Display* display)
{
    Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    if (XGetSelectionOwner(display, clipboard) == None)
        return NoClipboardText;
    Window requestor = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    Atom target = XInternAtom(display, "UTF8_STRING", False);
    Atom property = XInternAtom(display, "ZELTA_WINDOW_PROBE", False);
    XConvertSelection(display, clipboard, target, property, requestor, CurrentTime);
    XEvent event {};
    bool answered = false;
    for (int waited = 0; waited < 2000 && !answered; waited += 10) {
        answered = XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event);
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!answered || event.xselection.property == None)
        return NoClipboardText;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(
        display, requestor, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &items, &remaining, &data);
    if (data == nullptr || format != 8)
        return NoClipboardText;
    std::fwrite(data, 1, items, stdout);
    XFree(data);
    return 0;
}

void ClearClipboard(Display* display)
{
    Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), owner, CurrentTime);
    XDestroyWindow(display, owner); // the selection is left without an owner
}

int Run(const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError("expected a command");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    std::unique_ptr<Display, int (*)(Display*)> closer(display, XCloseDisplay);
    XSetErrorHandler(RecordXError);
    if (args[0] == "clipboard")
        return PrintClipboard(display);
    if (args[0] == "clear-clipboard") {
        ClearClipboard(display);
        XSync(display, False);
        return 0;
    }
    if (args.size() < 2)
        throw UsageError("expected a command and a window");
    auto window = static_cast<Window>(ParseNumber(args[1], "WINDOW"));
    const std::string& command = args[0];
    if (command == "close") {
        Close(display, window);
    } else {
        WindowImage image(display, window);
        if (command == "pixels")
            Pixels(image, args);
        else if (command == "count")
            Count(image, args);
        else if (command == "ink")
            Ink(image, args);
        else if (command == "digest")
            Digest(image, args);
        else if (command == "text-end")
            std::printf("%s\n", DescribeTextEnd(image).c_str());
        else if (command == "save" && args.size() == 3)
            image.SavePpm(args[2]);
        else
            throw UsageError("unknown command or wrong arguments: " + command);
    }
    XSync(display, False);
    if (!lastXError.empty())
        throw std::runtime_error("X error on window " + args[1] + ": " + lastXError);
    return 0;
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return Run(args);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "zelta-window-probe: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zelta-window-probe: %s\n", error.what());
        return 2;
    }
}
