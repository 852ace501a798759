#pragma once

#include "platform/ui/control.h"

#include <cstring>
#include <type_traits>

// The control as a C (one of the control classes, each final), or nullptr when it is of another class: what a
// dynamic_cast would give, read from the class's registered name, so that a build without run-time type information
// (the web's) needs none for it.
template<class C> C* ControlAs(TControl* control)
{
    static_assert(std::is_final_v<C> && std::is_base_of_v<TControl, C>,
        "a control class that may have subclasses cannot be told by its name alone");
    if (!control || std::strcmp(control->ClassName(), C::StaticClassName) != 0)
        return nullptr;
    return static_cast<C*>(control);
}
