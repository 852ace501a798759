// zelta-check-latency-probe: the check's latency as a player meets it on the X server of DISPLAY (no window
// manager): from the Enter key on "SOMAR" until the closing message's box is mapped and painted.
//
//   zelta-check-latency-probe RUNS -- PROGRAM ARGS...
//
// It starts the program, waits for its board window, types the typical game into the fields with Tab from "SOMAR"
// (XTest key events), Tabs round to "SOMAR" again, then RUNS times presses Enter, waits for the box window
// ("KTR - GAME ZELTA") to be mapped and painted (its silver face at a corner of the client area) and dismisses it
// with Enter. Prints the medians, one line:
//
//   box_mapped_ms=M box_painted_ms=P
//
// Exit status 2 when the program fails or a step times out.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::string BoardTitle = "KTR - ZELTA GAME";
const std::string BoxTitle = "KTR - GAME ZELTA";

std::string WindowName(Display* display, Window window)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || name == nullptr)
        return {};
    std::string result = name;
    XFree(name);
    return result;
}

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class Probe {
public:
    Probe(Display* display, pid_t pid)
        : display_(display)
        , pid_(pid)
    {
    }

    // Waits until a window of that name is mapped; returns it.
    Window WaitMapped(const std::string& title)
    {
        Window found = 0;
        Poll("the window '" + title + "'", [&] {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && WindowName(display_, event.xmap.window) == title)
                    found = event.xmap.window;
            }
            return found != 0;
        });
        return found;
    }

    // Waits until the window's pixel at (x, y) is silver, the face of a painted box.
    void WaitSilver(Window window, int x, int y)
    {
        Poll("the box to be painted", [&] {
            XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
            if (image == nullptr)
                return false;
            unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
            XDestroyImage(image);
            return pixel == 0xC0C0C0;
        });
    }

    void WaitUnmapped(Window window)
    {
        Poll("the box to go", [&] {
            bool gone = false;
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if ((event.type == UnmapNotify && event.xunmap.window == window)
                    || (event.type == DestroyNotify && event.xdestroywindow.window == window))
                    gone = true;
            }
            return gone;
        });
    }

    void Key(KeySym keysym)
    {
        KeyCode code = XKeysymToKeycode(display_, keysym);
        XTestFakeKeyEvent(display_, code, True, 0);
        XTestFakeKeyEvent(display_, code, False, 0);
        XFlush(display_);
    }

    void Focus(Window window)
    {
        XSetInputFocus(display_, window, RevertToParent, CurrentTime);
        XSync(display_, False);
    }

private:
    void Poll(const std::string& what, const std::function<bool()>& done)
    {
        auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!done()) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                throw std::runtime_error("the program ended while waiting for " + what);
            if (Clock::now() > deadline)
                throw std::runtime_error("timed out waiting for " + what);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    Display* display_;
    pid_t pid_;
};

}

int main(int argc, char** argv)
{
    if (argc < 4 || std::string(argv[2]) != "--") {
        std::fprintf(stderr, "usage: zelta-check-latency-probe RUNS -- PROGRAM ARGS...\n");
        return 2;
    }
    const int runs = std::stoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "zelta-check-latency-probe: cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError); // a window may vanish between an event and the question about it
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }
    int result = 0;
    try {
        Probe probe(display, pid);
        Window board = probe.WaitMapped(BoardTitle);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        probe.Focus(board);
        for (KeySym digit : { XK_2, XK_7, XK_6, XK_9, XK_1, XK_4, XK_3, XK_8 }) {
            probe.Key(XK_Tab);
            probe.Key(digit);
        }
        for (int i = 0; i < 4; ++i)
            probe.Key(XK_Tab);
        std::vector<double> mapped;
        std::vector<double> painted;
        for (int run = 0; run <= runs; ++run) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            probe.Focus(board);
            Clock::time_point start = Clock::now();
            probe.Key(XK_Return);
            Window box = probe.WaitMapped(BoxTitle);
            Clock::time_point boxMapped = Clock::now();
            probe.WaitSilver(box, 2, 2);
            Clock::time_point boxPainted = Clock::now();
            if (run > 0) { // the first run warms up
                mapped.push_back(Milliseconds(start, boxMapped));
                painted.push_back(Milliseconds(start, boxPainted));
            }
            probe.Focus(box);
            probe.Key(XK_Return);
            probe.WaitUnmapped(box);
        }
        std::printf("box_mapped_ms=%.2f box_painted_ms=%.2f\n", Median(mapped), Median(painted));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zelta-check-latency-probe: %s\n", error.what());
        result = 2;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return result;
}
