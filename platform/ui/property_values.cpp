#include "platform/ui/form.h"
#include "platform/ui/property_table.h"
#include "platform/ui/same_name.h"

#include <limits>
#include <utility>

namespace {

// The type of DescriptionValue::Kind (the member bears the name of its type).
using ValueKind = decltype(DescriptionValue {}.Kind);

const char* KindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Integer:
        return "an integer";
    case ValueKind::String:
        return "a string";
    case ValueKind::Identifier:
        return "an identifier";
    case ValueKind::Set:
        return "a set";
    case ValueKind::StringList:
        return "a string list";
    }
    return "a value";
}

void Expect(const DescriptionValue& value, ValueKind kind, const PropertyContext& context)
{
    if (value.Kind != kind)
        context.Fail(std::string("expected ") + KindName(kind) + ", found " + KindName(value.Kind));
}

constexpr std::pair<std::string_view, TColor> ColorNames[] = {
    { "clBlack", clBlack },
    { "clWhite", clWhite },
    { "clSilver", clSilver },
    { "clGray", clGray },
    { "clRed", clRed },
    { "clLime", clLime },
    { "clBlue", clBlue },
    { "clNavy", clNavy },
    { "clBtnFace", clBtnFace },
    { "clWindow", clWindow },
    { "clWindowText", clWindowText },
    { "clBtnText", clBtnText },
};

} // namespace

void PropertyContext::Fail(const std::string& what) const
{
    throw EDescriptionError(FileName, Line, what);
}

int IntegerValue(const DescriptionValue& value, const PropertyContext& context)
{
    Expect(value, ValueKind::Integer, context);
    if (value.Integer < std::numeric_limits<int>::min() || value.Integer > std::numeric_limits<int>::max())
        context.Fail("integer out of range");
    return static_cast<int>(value.Integer);
}

bool BooleanValue(const DescriptionValue& value, const PropertyContext& context)
{
    std::string name = IdentifierValue(value, context);
    if (SameName(name, "True"))
        return true;
    if (SameName(name, "False"))
        return false;
    context.Fail("expected True or False, found " + name);
}

std::string StringValue(const DescriptionValue& value, const PropertyContext& context)
{
    Expect(value, ValueKind::String, context);
    return value.Text;
}

std::string IdentifierValue(const DescriptionValue& value, const PropertyContext& context)
{
    Expect(value, ValueKind::Identifier, context);
    return value.Text;
}

std::vector<std::string> StringListValue(const DescriptionValue& value, const PropertyContext& context)
{
    Expect(value, ValueKind::StringList, context);
    return value.Items;
}

const std::vector<std::string>& SetValue(const DescriptionValue& value, const PropertyContext& context)
{
    Expect(value, ValueKind::Set, context);
    return value.Items;
}

TColor ColorValue(const DescriptionValue& value, const PropertyContext& context)
{
    std::string name = IdentifierValue(value, context);
    for (const auto& [text, color] : ColorNames)
        if (SameName(text, name))
            return color;
    context.Fail("unknown colour " + name);
}

TNotifyEvent HandlerValue(const DescriptionValue& value, const PropertyContext& context)
{
    std::string name = IdentifierValue(value, context);
    const FormBindings::Handler* handler = context.Bindings.FindHandler(name);
    if (!handler)
        context.Fail("the form has no handler " + name);
    TForm* form = &context.Form;
    return [form, call = handler->Call] { call(*form); };
}
