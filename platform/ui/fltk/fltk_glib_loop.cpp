#include "platform/ui/fltk/fltk_glib_loop.h"

#include <FL/Fl.H>
#include <glib.h>
#include <poll.h>

namespace {

// Ready sources dispatched in one go before FLTK gets its turn again; what is still ready then is taken up by a
// zero timeout, so an always-ready GLib source cannot starve the toolkit's events.
constexpr int MaxDispatchRounds = 8;

int FlEventsOf(gushort glibEvents)
{
    int events = 0;
    if (glibEvents & (G_IO_IN | G_IO_PRI | G_IO_HUP))
        events |= FL_READ;
    if (glibEvents & G_IO_OUT)
        events |= FL_WRITE;
    if (glibEvents & G_IO_ERR)
        events |= FL_EXCEPT;
    return events;
}

} // namespace

FltkGlibLoop::FltkGlibLoop()
    : context_(g_main_context_default())
{
    // The user-interface thread owns the default context from now on.
    g_main_context_acquire(context_);
    Fl::add_check(BeforeWait, this);
}

FltkGlibLoop::~FltkGlibLoop()
{
    Fl::remove_check(BeforeWait, this);
    Fl::remove_timeout(TimeoutReached, this);
    for (const auto& [fd, events] : watched_)
        Fl::remove_fd(fd);
    g_main_context_release(context_);
}

void FltkGlibLoop::BeforeWait(void* self)
{
    static_cast<FltkGlibLoop*>(self)->Iterate();
}

void FltkGlibLoop::DescriptorReady(int, void* self)
{
    static_cast<FltkGlibLoop*>(self)->Iterate();
}

void FltkGlibLoop::TimeoutReached(void* self)
{
    static_cast<FltkGlibLoop*>(self)->Iterate();
}

void FltkGlibLoop::Iterate()
{
    // A source that runs a loop of its own (it never should) does not prepare the context again from inside.
    if (iterating_)
        return;
    iterating_ = true;
    Fl::remove_timeout(TimeoutReached, this);
    gint timeout = -1;
    int count = 0;
    for (int round = 0;; ++round) {
        gint maxPriority = 0;
        g_main_context_prepare(context_, &maxPriority);
        if (fds_.empty())
            fds_.resize(4);
        while ((count = g_main_context_query(context_, maxPriority, &timeout, fds_.data(),
                    static_cast<gint>(fds_.size())))
            > static_cast<int>(fds_.size()))
            fds_.resize(static_cast<std::size_t>(count));
        // Which descriptors are ready now, without waiting: FLTK did the waiting.
        for (int i = 0; i < count; ++i)
            fds_[static_cast<std::size_t>(i)].revents = 0;
        if (count > 0)
            poll(reinterpret_cast<pollfd*>(fds_.data()), static_cast<nfds_t>(count), 0);
        if (!g_main_context_check(context_, maxPriority, fds_.data(), count))
            break;
        g_main_context_dispatch(context_);
        if (round + 1 == MaxDispatchRounds) {
            timeout = 0;
            break;
        }
    }
    WatchDescriptors(count);
    if (timeout >= 0)
        Fl::add_timeout(timeout / 1000.0, TimeoutReached, this);
    iterating_ = false;
}

void FltkGlibLoop::WatchDescriptors(int count)
{
    std::vector<std::pair<int, int>> wanted;
    for (int i = 0; i < count; ++i) {
        const GPollFD& fd = fds_[static_cast<std::size_t>(i)];
        int events = FlEventsOf(fd.events);
        if (events)
            wanted.emplace_back(fd.fd, events);
    }
    if (wanted == watched_)
        return;
    for (const auto& [fd, events] : watched_)
        Fl::remove_fd(fd);
    for (const auto& [fd, events] : wanted)
        Fl::add_fd(fd, events, DescriptorReady, this);
    watched_ = std::move(wanted);
}
