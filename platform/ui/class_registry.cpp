/*
 * Maps the class names in window descriptions to factories and property tables. A reader finds the
 * class, creates the control through it, and looks a property up in the class's own table or in
 * the common one. Both kinds of table are reached through functions, so a table is built on first
 * use and not during static initialization.
 */
#include "platform/ui/class_registry.h"

#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"
#include "platform/ui/same_name.h"

namespace {

// Gives each constructor the one signature that ControlClass::Create can point to.
template<class C> std::unique_ptr<TControl> Make(ControlOwner& owner)
{
    return std::make_unique<C>(owner);
}

// The control classes of this layer: a new class is one more line here.
const ControlClass ControlClasses[] = {
    { TButton::StaticClassName, Make<TButton>, TButton::Properties },
    { TEdit::StaticClassName, Make<TEdit>, TEdit::Properties },
    { TImage::StaticClassName, Make<TImage>, TImage::Properties },
    { TLabel::StaticClassName, Make<TLabel>, TLabel::Properties },
    { TMemo::StaticClassName, Make<TMemo>, TMemo::Properties },
};

} // namespace

const ControlClass* FindControlClass(std::string_view name)
{
    // The result points into the static array, so it stays valid and callers must not delete it.
    for (const ControlClass& controlClass : ControlClasses)
        if (SameName(controlClass.Name, name))
            return &controlClass;
    return nullptr;
}

const PropertyTable<TControl>& CommonControlProperties()
{
    // The lambda lets AddFontProperties append its entries before the table becomes const; it runs
    // once.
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
