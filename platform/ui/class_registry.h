#pragma once

#include "platform/ui/property_table.h"

#include <memory>
#include <string_view>

class ControlOwner;
class TControl;

// The registry of control classes that window descriptions may name. Each control's .cpp registers its class with
// REGISTER_CONTROL, giving the table of its own properties; the properties common to every control (position,
// size, visibility, font, tab order) are in CommonControlProperties.
struct ControlClass {
    std::string_view Name;
    std::unique_ptr<TControl> (*Create)(ControlOwner& owner);
    PropertyTable<TControl> Properties;
};

void RegisterControlClass(ControlClass controlClass);
// The registered class of that name, or nullptr.
const ControlClass* FindControlClass(std::string_view name);
// The properties every control has.
const PropertyTable<TControl>& CommonControlProperties();

// REGISTER_CONTROL(TButton, { { "Caption", StringProperty<TButton>(&TButton::SetCaption) }, ... });
// Defines ControlClassRegistered_TButton, whose initialisation registers the class while the program starts.
#define REGISTER_CONTROL(Class, ...)                                                                                   \
    extern const bool ControlClassRegistered_##Class;                                                                  \
    const bool ControlClassRegistered_##Class                                                                          \
        = (RegisterControlClass(ControlClass { #Class,                                                                 \
               [](ControlOwner& owner) -> std::unique_ptr<TControl> { return std::make_unique<Class>(owner); },               \
               PropertyTable<TControl> __VA_ARGS__ }),                                                                 \
            true)
