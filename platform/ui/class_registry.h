#pragma once

#include "platform/ui/property_table.h"

#include <memory>
#include <string_view>

class ControlOwner;
class TControl;

// A control class that window descriptions may name: its name, how to make one, and the table of its own
// properties; the properties common to every control (position, size, visibility, font, tab order) are in
// CommonControlProperties.
struct ControlClass {
    std::string_view Name;
    std::unique_ptr<TControl> (*Create)(ControlOwner& owner);
    const PropertyTable<TControl>& (*Properties)();
};

// The class of that name (ASCII case ignored) in the one table of control classes, or nullptr.
const ControlClass* FindControlClass(std::string_view name);
// The properties every control has.
const PropertyTable<TControl>& CommonControlProperties();
