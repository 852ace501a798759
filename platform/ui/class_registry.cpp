#include "platform/ui/class_registry.h"

#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <vector>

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
        if (controlClass.Name == name)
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
