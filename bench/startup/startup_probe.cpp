// zelta-startup-probe: starts a program and measures its start-up as the player sees it.
//
//   zelta-startup-probe [--title TITLE] [--settle MS] [--timeout S] --expect X,Y=RRGGBB ... -- PROGRAM ARGS...
//
// It watches the X server (DISPLAY, with or without a window manager) for the program's top-level window named
// TITLE (under a window manager, inside the frame it is mapped in), and once that window is mapped polls its pixels until every --expect holds (X,Y=RRGGBB: that colour; X,Y!RRGGBB: any
// other colour), which is when the window is painted. After SETTLE milliseconds more (default 200) it reads the
// program's peak resident memory (VmHWM), ends the program and prints one line:
//
//   mapped_ms=M painted_ms=P vmhwm_kb=K
//
// Times run from just before the program is started. Exit status 2 when the program fails or times out.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Expectation {
    int X = 0;
    int Y = 0;
    unsigned long Colour = 0;
    bool Equal = true;
};

struct Options {
    std::string Title = "KTR - ZELTA GAME";
    int SettleMs = 200;
    int TimeoutS = 20;
    std::vector<Expectation> Expect;
    std::vector<char*> Command;
};

Expectation ParseExpectation(const std::string& text)
{
    Expectation expectation;
    std::size_t comma = text.find(',');
    std::size_t relation = text.find_first_of("=!");
    if (comma == std::string::npos || relation == std::string::npos || relation < comma || text.size() != relation + 7)
        throw std::invalid_argument("--expect takes X,Y=RRGGBB or X,Y!RRGGBB, not '" + text + "'");
    expectation.X = std::stoi(text.substr(0, comma));
    expectation.Y = std::stoi(text.substr(comma + 1, relation - comma - 1));
    expectation.Equal = text[relation] == '=';
    expectation.Colour = std::stoul(text.substr(relation + 1), nullptr, 16);
    return expectation;
}

Options ParseOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        std::string option = argv[i];
        if (i + 1 >= argc)
            throw std::invalid_argument(option + " needs a value");
        std::string value = argv[++i];
        if (option == "--title")
            options.Title = value;
        else if (option == "--settle")
            options.SettleMs = std::stoi(value);
        else if (option == "--timeout")
            options.TimeoutS = std::stoi(value);
        else if (option == "--expect")
            options.Expect.push_back(ParseExpectation(value));
        else
            throw std::invalid_argument("unknown option " + option);
    }
    for (++i; i < argc; ++i)
        options.Command.push_back(argv[i]);
    if (options.Command.empty())
        throw std::invalid_argument("no program given after --");
    options.Command.push_back(nullptr);
    return options;
}

std::string WindowName(Display* display, Window window)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || name == nullptr)
        return {};
    std::string result = name;
    XFree(name);
    return result;
}

// The window named title: the window itself or one inside it (a window manager's frame holds the program's window).
Window FindNamed(Display* display, Window window, const std::string& title, int depth)
{
    if (WindowName(display, window) == title)
        return window;
    if (depth == 0)
        return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
        found = FindNamed(display, children[i], title, depth - 1);
    if (children)
        XFree(children);
    return found;
}

// The pixel as 0xRRGGBB; the server runs at 24-bit depth.
bool Holds(Display* display, Window window, const Expectation& expectation)
{
    XImage* image = XGetImage(display, window, expectation.X, expectation.Y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return (pixel == expectation.Colour) == expectation.Equal;
}

long VmHwmKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmHWM in /proc/" + std::to_string(pid) + "/status");
}

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

int Measure(const Options& options)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        throw std::runtime_error("cannot open the X display");
    XSetErrorHandler(IgnoreXError); // a window may vanish between an event and the question about it
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        execvp(options.Command[0], options.Command.data());
        std::perror(options.Command[0]);
        _exit(127);
    }

    auto deadline = start + std::chrono::seconds(options.TimeoutS);
    auto fail = [&](const std::string& why) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw std::runtime_error(why);
    };
    auto checkAlive = [&] {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            throw std::runtime_error(std::string(options.Command[0]) + " ended before its window was painted");
        if (Clock::now() > deadline)
            fail("timed out waiting for the window '" + options.Title + "'");
    };

    Window window = 0;
    while (window == 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window == 0)
                window = FindNamed(display, event.xmap.window, options.Title, 3);
        }
        if (window == 0) {
            checkAlive();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    Clock::time_point mapped = Clock::now();

    for (;;) {
        bool painted = true;
        for (const Expectation& expectation : options.Expect)
            painted = painted && Holds(display, window, expectation);
        if (painted)
            break;
        checkAlive();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Clock::time_point painted = Clock::now();

    std::this_thread::sleep_for(std::chrono::milliseconds(options.SettleMs));
    checkAlive();
    long hwm = VmHwmKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("mapped_ms=%.2f painted_ms=%.2f vmhwm_kb=%ld\n", Milliseconds(start, mapped),
        Milliseconds(start, painted), hwm);
    return 0;
}

}

int main(int argc, char** argv)
{
    try {
        return Measure(ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zelta-startup-probe: %s\n", error.what());
        return 2;
    }
}
