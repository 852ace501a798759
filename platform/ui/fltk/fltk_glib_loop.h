#pragma once

#include <vector>

struct _GMainContext;
struct _GPollFD;

// Serves GLib's default main context from FLTK's own loop, as GLib's loop would: before FLTK sleeps, the context
// is prepared and its ready sources dispatched; the file descriptors it waits on are handed to FLTK (Fl::add_fd)
// and its next timeout becomes an FLTK timeout, so FLTK wakes exactly when GLib has work. No polling timer and no
// thread: an idle program stays asleep in FLTK's wait.
class FltkGlibLoop {
public:
    FltkGlibLoop();
    ~FltkGlibLoop();
    FltkGlibLoop(const FltkGlibLoop&) = delete;
    FltkGlibLoop& operator=(const FltkGlibLoop&) = delete;

    // Dispatches what is ready and hands FLTK what to wait on next. Runs before every FLTK wait, and when a
    // descriptor or the timeout fires.
    void Iterate();

private:
    static void BeforeWait(void* self);
    static void DescriptorReady(int fd, void* self);
    static void TimeoutReached(void* self);
    void WatchDescriptors(int count);

    _GMainContext* context_;
    std::vector<_GPollFD> fds_;
    // What FLTK watches now: descriptor and FLTK event mask.
    std::vector<std::pair<int, int>> watched_;
    bool iterating_ = false;
};
