#include "platform/ui/description_reader.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/same_name.h"

namespace {

template<class T> const PropertyEntry<T>* FindProperty(const PropertyTable<T>& table, std::string_view name)
{
    for (const PropertyEntry<T>& entry : table)
        if (SameName(entry.Name, name))
            return &entry;
    return nullptr;
}

// The tables are looked up once per object, not once per property: each look-up is a call that may raise (the
// table is built at its first use) made while the parsed description is alive, which costs an exception
// trampoline on the web.
void ApplyFormProperties(TForm& form, const DescriptionObject& object, const std::string& fileName)
{
    const FormBindings& bindings = form.Bindings();
    const PropertyTable<TForm>& properties = TForm::Properties();
    for (const DescriptionProperty& property : object.Properties) {
        PropertyContext context { form, bindings, fileName, property.Line };
        const PropertyEntry<TForm>* entry = FindProperty(properties, property.Name);
        if (!entry)
            context.Fail("unknown property " + property.Name + " of " + object.ClassName);
        entry->Apply(form, property.Value, context);
    }
}

void ApplyControlProperties(TForm& form, const FormBindings& bindings, TControl& control,
    const PropertyTable<TControl>& classProperties, const PropertyTable<TControl>& commonProperties,
    const DescriptionObject& object, const std::string& fileName)
{
    for (const DescriptionProperty& property : object.Properties) {
        PropertyContext context { form, bindings, fileName, property.Line };
        const PropertyEntry<TControl>* entry = FindProperty(classProperties, property.Name);
        if (!entry)
            entry = FindProperty(commonProperties, property.Name);
        if (!entry)
            context.Fail("unknown property " + property.Name + " of " + object.ClassName);
        entry->Apply(control, property.Value, context);
    }
}

} // namespace

void ReadFormDescription(TForm& form, std::string_view description, const std::string& fileName)
{
    DescriptionObject root = ParseDescription(description, fileName);
    if (!SameName(root.ClassName, form.ClassName()))
        throw EDescriptionError(
            fileName, root.Line, "the description is of class " + root.ClassName + ", not " + form.ClassName());
    form.SetName(root.Name);
    ApplyFormProperties(form, root, fileName);

    const FormBindings& bindings = form.Bindings();
    const PropertyTable<TControl>& commonProperties = CommonControlProperties();
    for (const DescriptionObject& child : root.Children) {
        const ControlClass* controlClass = FindControlClass(child.ClassName);
        if (!controlClass)
            throw EDescriptionError(fileName, child.Line, "unknown class " + child.ClassName);
        if (!child.Children.empty())
            throw EDescriptionError(
                fileName, child.Children.front().Line, "a " + child.ClassName + " cannot hold other controls");
        TControl& control = form.AddControl(controlClass->Create(form));
        control.SetName(child.Name);
        control.SetLine(child.Line);
        ApplyControlProperties(
            form, bindings, control, controlClass->Properties(), commonProperties, child, fileName);
    }

    for (const FormBindings::Control& binding : bindings.Controls) {
        TControl* control = form.FindComponent(binding.Name);
        if (!control)
            throw EDescriptionError(fileName, root.Line,
                std::string(form.ClassName()) + " has a member " + std::string(binding.Name)
                    + " but the description has no control of that name");
        if (!binding.Assign(form, *control))
            throw EDescriptionError(fileName, control->Line(),
                std::string(binding.Name) + " is a " + control->ClassName() + " but " + form.ClassName()
                    + "::" + std::string(binding.Name) + " is a " + binding.ClassName);
    }
}
