/*
 * Runs the module's pending work and mirrors what it waits for into FLTK. The check callback, a
 * ready descriptor and an expired timeout all lead to Iterate, which asks the module anew and
 * replaces the registrations where they differ.
 */
#include "platform/ui/fltk/fltk_accessibility_loop.h"

#include "platform/ui/atk/accessible_object.h"

#include <FL/Fl.H>

FltkAccessibilityLoop::FltkAccessibilityLoop(AccessibilityModule& module)
    : module_(module)
{
    // FLTK runs its check callbacks before every wait, nested loops (the boxes) included.
    Fl::add_check(BeforeWait, this);
}

FltkAccessibilityLoop::~FltkAccessibilityLoop()
{
    // Each registration carries this pointer, so all must go before the object does.
    Fl::remove_check(BeforeWait, this);
    Fl::remove_timeout(TimeoutReached, this);
    for (const auto& [fd, events] : watched_)
        Fl::remove_fd(fd);
}

void FltkAccessibilityLoop::BeforeWait(void* self)
{
    static_cast<FltkAccessibilityLoop*>(self)->Iterate();
}

void FltkAccessibilityLoop::DescriptorReady(int, void* self)
{
    static_cast<FltkAccessibilityLoop*>(self)->Iterate();
}

void FltkAccessibilityLoop::TimeoutReached(void* self)
{
    static_cast<FltkAccessibilityLoop*>(self)->Iterate();
}

void FltkAccessibilityLoop::Iterate()
{
    AccessibleLoopWait wait = module_.Iterate();
    // The descriptors and the running timeout from the last pass stay in force.
    if (wait.Unchanged)
        return;
    Fl::remove_timeout(TimeoutReached, this);
    std::vector<std::pair<int, int>> wanted;
    for (const auto& [fd, events] : wait.Descriptors) {
        int flEvents = 0;
        if (events & AccessibleReadable)
            flEvents |= FL_READ;
        if (events & AccessibleWritable)
            flEvents |= FL_WRITE;
        if (events & AccessibleError)
            flEvents |= FL_EXCEPT;
        wanted.emplace_back(fd, flEvents);
    }
    // An equal list, order included, leaves FLTK's watches untouched.
    if (wanted != watched_) {
        for (const auto& [fd, events] : watched_)
            Fl::remove_fd(fd);
        for (const auto& [fd, events] : wanted)
            Fl::add_fd(fd, events, DescriptorReady, this);
        watched_ = std::move(wanted);
    }
    // A negative value means no time limit; 250 becomes 0.25 seconds, and 0 fires on the next
    // pass.
    if (wait.TimeoutMs >= 0)
        Fl::add_timeout(wait.TimeoutMs / 1000.0, TimeoutReached, this);
}
