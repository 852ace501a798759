#pragma once

#include "platform/ui/form_bindings.h"
#include "platform/ui/formats/description_parser.h"
#include "platform/ui/graphics.h"
#include "platform/ui/notify_event.h"
#include "platform/ui/same_name.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where a property value is being applied: for error messages and for binding handlers.
struct PropertyContext {
    TForm& Form;
    const FormBindings& Bindings;
    const std::string& FileName;
    int Line;

    // Raises EDescriptionError naming the file and line.
    [[noreturn]] void Fail(const std::string& what) const;
};

// The conversions of description values; each raises EDescriptionError when the value has the wrong form.
int IntegerValue(const DescriptionValue& value, const PropertyContext& context);
bool BooleanValue(const DescriptionValue& value, const PropertyContext& context);
std::string StringValue(const DescriptionValue& value, const PropertyContext& context);
std::string IdentifierValue(const DescriptionValue& value, const PropertyContext& context);
std::vector<std::string> StringListValue(const DescriptionValue& value, const PropertyContext& context);
const std::vector<std::string>& SetValue(const DescriptionValue& value, const PropertyContext& context);
TColor ColorValue(const DescriptionValue& value, const PropertyContext& context);
// The handler of the form named by an identifier value, bound to the form.
TNotifyEvent HandlerValue(const DescriptionValue& value, const PropertyContext& context);

// One identifier of an enumeration and its value.
template<class E> using EnumNames = std::initializer_list<std::pair<std::string_view, E>>;

// The properties of one class: name → how to apply a value to an object of the class.
template<class T> struct PropertyEntry {
    std::string_view Name;
    std::function<void(T&, const DescriptionValue&, const PropertyContext&)> Apply;
};
template<class T> using PropertyTable = std::vector<PropertyEntry<T>>;

// Builders of entries from a setter or member of class C, used in the tables as
//   { "Caption", StringProperty<TButton>(&TButton::SetCaption) }.
template<class C> auto StringProperty(void (C::*setter)(const std::string&))
{
    return [setter](auto& target, const DescriptionValue& value, const PropertyContext& context) {
        (static_cast<C&>(target).*setter)(StringValue(value, context));
    };
}
template<class C> auto IntegerProperty(void (C::*setter)(int))
{
    return [setter](auto& target, const DescriptionValue& value, const PropertyContext& context) {
        (static_cast<C&>(target).*setter)(IntegerValue(value, context));
    };
}
template<class C> auto BooleanProperty(void (C::*setter)(bool))
{
    return [setter](auto& target, const DescriptionValue& value, const PropertyContext& context) {
        (static_cast<C&>(target).*setter)(BooleanValue(value, context));
    };
}
template<class C> auto ColorProperty(void (C::*setter)(TColor))
{
    return [setter](auto& target, const DescriptionValue& value, const PropertyContext& context) {
        (static_cast<C&>(target).*setter)(ColorValue(value, context));
    };
}
template<class C, class E> auto EnumProperty(void (C::*setter)(E), EnumNames<E> names)
{
    std::vector<std::pair<std::string_view, E>> table(names);
    return [setter, table](auto& target, const DescriptionValue& value, const PropertyContext& context) {
        std::string name = IdentifierValue(value, context);
        for (const auto& [text, item] : table)
            if (SameName(text, name))
                return (static_cast<C&>(target).*setter)(item);
        context.Fail("unknown value " + name);
    };
}
template<class C> auto EventProperty(TNotifyEvent C::*member)
{
    return [member](auto& target, const DescriptionValue& value, const PropertyContext& context) {
        static_cast<C&>(target).*member = HandlerValue(value, context);
    };
}

// The Font.* properties, for any class T with Font() and SetFont(): the form and every control.
template<class T> void AddFontProperties(PropertyTable<T>& table)
{
    auto change = [](auto edit) {
        return [edit](T& target, const DescriptionValue& value, const PropertyContext& context) {
            TFont font = target.Font();
            edit(font, value, context);
            target.SetFont(font);
        };
    };
    table.push_back(
        { "Font.Name", change([](TFont& font, const DescriptionValue& value, const PropertyContext& context) {
             font.Name = StringValue(value, context);
         }) });
    table.push_back(
        { "Font.Height", change([](TFont& font, const DescriptionValue& value, const PropertyContext& context) {
             // The classic negative height is the character height; a positive one would include the internal leading,
             // which this layer does not model.
             int height = IntegerValue(value, context);
             if (height >= 0)
                 context.Fail("Font.Height must be negative (the character height in pixels)");
             font.Height = -height;
         }) });
    table.push_back(
        { "Font.Color", change([](TFont& font, const DescriptionValue& value, const PropertyContext& context) {
             font.Color = ColorValue(value, context);
         }) });
    table.push_back(
        { "Font.Style", change([](TFont& font, const DescriptionValue& value, const PropertyContext& context) {
             font.Bold = false;
             for (const std::string& style : SetValue(value, context)) {
                 if (!SameName(style, "fsBold"))
                     context.Fail("unsupported font style " + style);
                 font.Bold = true;
             }
         }) });
}
