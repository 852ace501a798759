#pragma once

#include <utility>
#include <vector>

class AccessibilityModule;

// Serves the accessibility module's event sources (GLib's main context, where the bridge talks D-Bus) from FLTK's
// own loop, as GLib's loop would: before FLTK sleeps the module dispatches what is ready and says what it waits on;
// those descriptors are handed to FLTK (Fl::add_fd) and its timeout becomes an FLTK timeout, so FLTK wakes exactly
// when the module has work. No polling timer and no thread: an idle program stays asleep in FLTK's wait.
class FltkAccessibilityLoop {
public:
    explicit FltkAccessibilityLoop(AccessibilityModule& module);
    ~FltkAccessibilityLoop();
    FltkAccessibilityLoop(const FltkAccessibilityLoop&) = delete;
    FltkAccessibilityLoop& operator=(const FltkAccessibilityLoop&) = delete;

    void Iterate();

private:
    static void BeforeWait(void* self);
    static void DescriptorReady(int fd, void* self);
    static void TimeoutReached(void* self);

    AccessibilityModule& module_;
    // What FLTK watches now: descriptor and FLTK event mask.
    std::vector<std::pair<int, int>> watched_;
};
