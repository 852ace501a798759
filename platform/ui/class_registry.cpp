#include "platform/ui/class_registry.h"

#include "platform/ui/control.h"
#include "platform/ui/same_name.h"

#include <vector>

// The controls of this layer register themselves in their own units. A static library only brings a unit into the
// program when something refers to it, so the registry refers to each registration here: a description may name a
// class that no form's members mention.
extern const bool ControlClassRegistered_TButton;
extern const bool ControlClassRegistered_TEdit;
extern const bool ControlClassRegistered_TImage;
extern const bool ControlClassRegistered_TLabel;
extern const bool ControlClassRegistered_TMemo;

extern const bool* const StandardControlRegistrations[];
const bool* const StandardControlRegistrations[] = { &ControlClassRegistered_TButton, &ControlClassRegistered_TEdit,
    &ControlClassRegistered_TImage, &ControlClassRegistered_TLabel, &ControlClassRegistered_TMemo };

namespace {

std::vector<ControlClass>& Registry()
{
    // Filled by the REGISTER_CONTROL lines of the control units while the program starts; read-only afterwards.
    static std::vector<ControlClass> registry;
    return registry;
}

} // namespace

void RegisterControlClass(ControlClass controlClass)
{
    Registry().push_back(std::move(controlClass));
}

const ControlClass* FindControlClass(std::string_view name)
{
    for (const ControlClass& controlClass : Registry())
        if (SameName(controlClass.Name, name))
            return &controlClass;
    return nullptr;
}

const PropertyTable<TControl>& CommonControlProperties()
{
    static const PropertyTable<TControl> table = [] {
        PropertyTable<TControl> properties {
            { "Left", IntegerProperty<TControl>(&TControl::SetLeft) },
            { "Top", IntegerProperty<TControl>(&TControl::SetTop) },
            { "Width", IntegerProperty<TControl>(&TControl::SetWidth) },
            { "Height", IntegerProperty<TControl>(&TControl::SetHeight) },
            { "Visible", BooleanProperty<TControl>(&TControl::SetVisible) },
            { "Enabled", BooleanProperty<TControl>(&TControl::SetEnabled) },
            { "TabOrder", IntegerProperty<TControl>(&TControl::SetTabOrder) },
            { "TabStop", BooleanProperty<TControl>(&TControl::SetTabStop) },
        };
        AddFontProperties(properties);
        return properties;
    }();
    return table;
}
