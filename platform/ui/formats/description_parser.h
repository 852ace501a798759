#pragma once

#include "platform/ui/formats/description_error.h"

#include <string>
#include <string_view>
#include <vector>

// One property value of a window description.
struct DescriptionValue {
    enum class Kind { Integer, String, Identifier, Set, StringList };
    // Qualified, so that the member may bear the name of its type.
    DescriptionValue::Kind Kind = DescriptionValue::Kind::Integer;
    long long Integer = 0; // Kind::Integer
    std::string Text; // Kind::String (UTF-8) and Kind::Identifier
    std::vector<std::string> Items; // Kind::Set (identifiers) and Kind::StringList (UTF-8 strings)
};

// "Name = value"; Name may be dotted (Font.Style). Line is where the name stands.
struct DescriptionProperty {
    std::string Name;
    DescriptionValue Value;
    int Line = 0;
};

// "object Name: ClassName ... end" with its properties and nested objects, both in file order.
struct DescriptionObject {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<DescriptionProperty> Properties;
    std::vector<DescriptionObject> Children; // file order is creation order
};

// The deepest nesting of objects a description may have (the form itself is depth 1).
inline constexpr int MaxDescriptionDepth = 32;

// Reads a window description in the object-description text syntax (UTF-8, an optional byte-order mark):
//   object Form1: TForm1
//     Caption = 'it''s' + #13#10 + 'two lines'
//     Font.Style = [fsBold]
//     Lines.Strings = ( 'one' 'two' )
//     object Button1: TButton
//       Left = 10
//     end
//   end
// Integers are whole numbers within the range of a 32-bit signed integer; strings are quoted pieces ('' is a
// quote) and #NNN or #$HH character codes (Unicode code points), written next to each other or joined with +.
// Names and keywords compare without regard to ASCII case, as in the classic syntax; a property given twice in
// one object, or two objects of one name, is an error. Raises EDescriptionError for anything else.
DescriptionObject ParseDescription(std::string_view text, const std::string& fileName);

// The property of that name (ASCII case ignored), or nullptr.
const DescriptionProperty* FindDescriptionProperty(const DescriptionObject& object, std::string_view name);
