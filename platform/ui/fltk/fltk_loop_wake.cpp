#include "platform/ui/fltk/fltk_loop_wake.h"

#include <FL/Fl.H>

namespace {

// Registered while a wake is pending: FLTK does not block in a wait while an idle callback is registered.
void Pending(void*) { }

} // namespace

void FltkLoopWake::Request()
{
    if (!Fl::has_idle(Pending))
        Fl::add_idle(Pending);
}

void FltkLoopWake::Clear()
{
    Fl::remove_idle(Pending);
}
