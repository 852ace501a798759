/*
 * Feeds description texts to ParseDescription and checks the tree that comes back, or the error
 * thrown in its place. A sound text must yield objects with their names, classes, start lines,
 * typed property values and children, compared field by field. A broken text must raise
 * EDescriptionError, and a table of such texts pins each message word for word, with the file name
 * and line in front. The parser only reads syntax here: no form, control or application object is
 * needed, so the tests share nothing but constant texts and the small Nested generator.
 */
#include "platform/ui/formats/description_parser.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The member Kind hides its type's name, so the type is named through an elaborated specifier.
using ValueKind = enum DescriptionValue::Kind;

const char* const GoodDescription = R"(object Form1: TForm1
  Caption = 'KTR - ZELTA GAME'
  BorderIcons = [biSystemMenu]
  Font.Style = [fsBold, fsItalic]
  Color = clSilver
  Left = -12
  Tag = $7F
  Hint = 'it''s' + ' ' +
    'joined'
  HelpFile = 'VERS'#195'O'#$C3'O '#10
  Lines.Strings = (
    'line one '
    'it''s two'
    ''
    'three' + ' and' #32 'more')
  object Image1: TImage
    Left = 10
    Picture.Bitmap = 'ball_red.bmp'
    Anchors = []
  end
  object Panel1: TPanel
    object Edit1: TEdit
      Text = 'ÁÉÇ ção'
    end
  end
end
)";

TEST(DescriptionParser, ReadsEveryKindOfValueIntoTheTree)
{
    DescriptionObject form = ParseDescription(GoodDescription, "unit1.dfm");
    EXPECT_EQ(form.Name, "Form1");
    EXPECT_EQ(form.ClassName, "TForm1");
    EXPECT_EQ(form.Line, 1);

    // One row for each property, in the order of the text. All value fields are compared whatever
    // the kind is, so a row also states that the fields its kind does not use stay at 0 or empty.
    struct Expected {
        const char* Name;
        ValueKind Kind;
        long long Integer;
        const char* Text;
        std::vector<std::string> Items;
        int Line;
    };
    const Expected expected[] = {
        { "Caption", ValueKind::String, 0, "KTR - ZELTA GAME", {}, 2 },
        { "BorderIcons", ValueKind::Set, 0, "", { "biSystemMenu" }, 3 },
        { "Font.Style", ValueKind::Set, 0, "", { "fsBold", "fsItalic" }, 4 },
        { "Color", ValueKind::Identifier, 0, "clSilver", {}, 5 },
        { "Left", ValueKind::Integer, -12, "", {}, 6 },
        { "Tag", ValueKind::Integer, 127, "", {}, 7 },
        { "Hint", ValueKind::String, 0, "it's joined", {}, 8 },
        // #195 is the code point U+00C3 written as UTF-8, as is #$C3; #10 is a line feed.
        { "HelpFile", ValueKind::String, 0, "VERS\xC3\x83O\xC3\x83O \n", {}, 10 },
        { "Lines.Strings", ValueKind::StringList, 0, "", { "line one ", "it's two", "", "three and", " ", "more" },
            11 },
    };
    // Fatal on purpose: the loop indexes form.Properties by the size of the table, and a shorter
    // vector would be read past its end.
    ASSERT_EQ(form.Properties.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DescriptionProperty& property = form.Properties[i];
        const Expected& want = expected[i];
        SCOPED_TRACE(want.Name);
        EXPECT_EQ(property.Name, want.Name);
        EXPECT_EQ(property.Value.Kind, want.Kind);
        EXPECT_EQ(property.Value.Integer, want.Integer);
        EXPECT_EQ(property.Value.Text, want.Text);
        EXPECT_EQ(property.Value.Items, want.Items);
        EXPECT_EQ(property.Line, want.Line);
    }

    ASSERT_EQ(form.Children.size(), 2u);
    const DescriptionObject& image = form.Children[0];
    EXPECT_EQ(image.Name, "Image1");
    EXPECT_EQ(image.ClassName, "TImage");
    EXPECT_EQ(image.Line, 16);
    ASSERT_EQ(image.Properties.size(), 3u);
    EXPECT_EQ(image.Properties[1].Value.Text, "ball_red.bmp");
    // `[]` is still a set, one with no items; it must not turn into an empty string or a missing
    // value.
    EXPECT_EQ(image.Properties[2].Value.Kind, ValueKind::Set);
    EXPECT_TRUE(image.Properties[2].Value.Items.empty());

    const DescriptionObject& panel = form.Children[1];
    // The text of Edit1 belongs to the inner object alone: a property read inside a nested object
    // must not land on the object around it.
    EXPECT_TRUE(panel.Properties.empty());
    ASSERT_EQ(panel.Children.size(), 1u);
    EXPECT_EQ(panel.Children[0].Name, "Edit1");
    EXPECT_EQ(panel.Children[0].Properties[0].Value.Text, "ÁÉÇ ção");
    EXPECT_EQ(panel.Children[0].Line, 22);
}

TEST(DescriptionParser, AcceptsByteOrderMarkCrLfAndAnyCaseOfKeywords)
{
    DescriptionObject form
        = ParseDescription("\xEF\xBB\xBFOBJECT A: TA\r\n  X = True\r\n\tObject B: TB End\r\nEND", "a");
    EXPECT_EQ(form.Name, "A");
    ASSERT_EQ(form.Properties.size(), 1u);
    // The parser has no view of what True means: it hands over the identifier as spelled, and the
    // reader of forms decides whether a boolean is wanted.
    EXPECT_EQ(form.Properties[0].Value.Kind, ValueKind::Identifier);
    EXPECT_EQ(form.Properties[0].Value.Text, "True");
    ASSERT_EQ(form.Children.size(), 1u);
    EXPECT_EQ(form.Children[0].Line, 3);
}

TEST(DescriptionParser, AcceptsTheLimitsOfIntegersAndCharacterCodes)
{
    // 1114111 is 0x10FFFF, the last Unicode code point, which takes the four bytes F4 8F BF BF.
    // Code 0 adds a real zero byte, so the expected string is built with the explicit length 5;
    // without it the text would stop before that byte.
    DescriptionObject form
        = ParseDescription("object A: TA\n Low = -2147483648\n High = 2147483647\n Top = #1114111#0\nend", "a");
    EXPECT_EQ(form.Properties[0].Value.Integer, -2147483648LL);
    EXPECT_EQ(form.Properties[1].Value.Integer, 2147483647LL);
    EXPECT_EQ(form.Properties[2].Value.Text, std::string("\xF4\x8F\xBF\xBF\0", 5));
}

TEST(DescriptionParser, FindsPropertiesWithoutRegardToCase)
{
    DescriptionObject form = ParseDescription("object A: TA\n Font.Style = []\nend", "a");
    const DescriptionProperty* found = FindDescriptionProperty(form, "font.style");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Line, 2);
    // The whole dotted name has to match; `Font` is only the first part of `Font.Style` and finds
    // nothing.
    EXPECT_EQ(FindDescriptionProperty(form, "Font"), nullptr);
}

// Builds a chain of objects, each the only child of the one before: Nested(2) is `object O0: T`,
// `object O1: T`, `end`, `end`. The number in the name keeps names distinct, as a repeated name is
// an error of its own. Object number i opens on line i + 1, which the depth case relies on for its
// line.
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "object O" + std::to_string(i) + ": T\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    return text;
}

// What serves twice, as the label in failure messages and as the source of the test's name. Text
// and Message are std::string because some rows are put together from pieces at run time.
struct BrokenCase {
    const char* What;
    std::string Text;
    std::string Message;
};

class BrokenDescription : public testing::TestWithParam<BrokenCase> { };

TEST_P(BrokenDescription, NamesFileAndLine)
{
    const BrokenCase& broken = GetParam();
    // FAIL leaves the test body when nothing is thrown. An exception of another type is not caught
    // here, so it fails the test as well.
    try {
        ParseDescription(broken.Text, "unit9.dfm");
        FAIL() << "no error for " << broken.What;
    } catch (const EDescriptionError& error) {
        EXPECT_EQ(error.Message(), broken.Message) << broken.What;
        EXPECT_EQ(error.FileName(), "unit9.dfm");
    }
}

const BrokenCase BrokenCases[] = {
    { "empty file", "", "unit9.dfm:1: empty description: expected 'object'" },
    { "only blanks", "\n\n  \n", "unit9.dfm:1: empty description: expected 'object'" },
    { "no object keyword", "form A: TA\nend",
        "unit9.dfm:1: expected 'object' at the start of the description, found 'form'" },
    { "inherited", "inherited A: TA\nend", "unit9.dfm:1: 'inherited' is not supported; write 'object'" },
    { "missing end", "object A: TA\n  Left = 1\n  object B: TB\n  end\n",
        "unit9.dfm:1: missing 'end' of object 'A' (the text ends at line 4)" },
    { "missing colon", "object A TA\nend", "unit9.dfm:1: expected ':' after the object name 'A', found 'TA'" },
    { "missing class", "object A:\nend", "unit9.dfm:2: expected a class name after ':', found 'end'" },
    { "dotted object name", "object A.B: TA\nend",
        "unit9.dfm:1: an object name after 'object' 'A.B' may not contain '.'" },
    { "junk after final end", "object A: TA\nend\n\nend", "unit9.dfm:4: unexpected 'end' after the final 'end'" },
    { "second object at top", "object A: TA\nend\nobject B: TB\nend",
        "unit9.dfm:3: unexpected 'object' after the final 'end'" },
    { "missing equals", "object A: TA\n  Left 10\nend",
        "unit9.dfm:2: expected '=' after the property name 'Left', found the integer 10" },
    { "missing value", "object A: TA\n  Left =\nend",
        "unit9.dfm:3: expected a value for 'Left' after '=', found 'end'" },
    { "value at end of file",
        "object A: TA\n  Left =", "unit9.dfm:2: expected a value for 'Left' after '=', found the end of the file" },
    { "property with no name", "object A: TA\n  = 3\nend",
        "unit9.dfm:2: expected a property, 'object' or 'end' in object 'A', found '='" },
    { "unterminated string", "object A: TA\n  Caption = 'abc\n  Left = 1\nend",
        "unit9.dfm:2: unterminated string: a string must end with ' on the line where it begins" },
    { "string cut by end of file", "object A: TA\n  Caption = 'abc",
        "unit9.dfm:2: unterminated string: a string must end with ' on the line where it begins" },
    { "control character in string", "object A: TA\n  Caption = 'a\tb'\nend",
        "unit9.dfm:2: control character in a string; write it as #9" },
    { "invalid UTF-8 in string", "object A: TA\n\n  Caption = 'a\xC3('\nend",
        "unit9.dfm:3: invalid UTF-8 in a string" },
    { "overlong UTF-8 in string", "object A: TA\n  Caption = '\xC0\xAF'\nend",
        "unit9.dfm:2: invalid UTF-8 in a string" },
    { "surrogate in UTF-8", "object A: TA\n  Caption = '\xED\xA0\x80'\nend", "unit9.dfm:2: invalid UTF-8 in a string" },
    { "non-ASCII outside a string", "object A: TA\n  Capti\xC3\xA7n = 1\nend",
        "unit9.dfm:2: unexpected character '\\xC3'" },
    { "plus without string", "object A: TA\n  Caption = 'a' + 3\nend",
        "unit9.dfm:2: expected a string after '+', found the integer 3" },
    { "character code without number", "object A: TA\n  Caption = #\nend",
        "unit9.dfm:2: bad character code '#': '#' must be followed by a number" },
    { "character code out of range", "object A: TA\n  Caption = #1114112\nend",
        "unit9.dfm:2: character code '#1114112' is not a Unicode character" },
    { "surrogate character code", "object A: TA\n  Caption = #$D800\nend",
        "unit9.dfm:2: character code '#$D800' is not a Unicode character" },
    { "bad integer", "object A: TA\n  Left = 12ab\nend", "unit9.dfm:2: bad integer '12ab'" },
    { "fraction", "object A: TA\n  Left = 1.5\nend", "unit9.dfm:2: bad integer '1.5'" },
    { "lone minus", "object A: TA\n  Left = -\nend", "unit9.dfm:2: bad integer '-': expected digits" },
    { "integer too large", "object A: TA\n  Left = 2147483648\nend",
        "unit9.dfm:2: integer '2147483648' out of range (-2147483648 to 2147483647)" },
    { "integer too small", "object A: TA\n  Left = -2147483649\nend",
        "unit9.dfm:2: integer '-2147483649' out of range (-2147483648 to 2147483647)" },
    { "huge integer", "object A: TA\n  Left = 99999999999999999999999999\nend",
        "unit9.dfm:2: integer '99999999999999999999999999' out of range (-2147483648 to 2147483647)" },
    { "set without comma", "object A: TA\n  S = [a b]\nend", "unit9.dfm:2: bad set: expected ',' or ']', found 'b'" },
    { "set with trailing comma", "object A: TA\n  S = [a,]\nend", "unit9.dfm:2: bad set: expected a name, found ']'" },
    { "set of integers", "object A: TA\n  S = [1]\nend", "unit9.dfm:2: bad set: expected a name, found the integer 1" },
    { "unterminated set", "object A: TA\n  S = [a,\n", "unit9.dfm:2: unterminated set begun at line 2" },
    { "list of identifiers", "object A: TA\n  L = ('a'\n b)\nend",
        "unit9.dfm:3: bad string list: expected a string or ')', found 'b'" },
    { "unterminated list", "object A: TA\n  L = ('a'\n 'b'\n",
        "unit9.dfm:3: unterminated string list begun at line 2" },
    { "binary data", "object A: TA\n  Data = {0A0B}\nend",
        "unit9.dfm:2: binary data in braces is not supported; name a resource file in a string instead" },
    { "name ending in a dot", "object A: TA\n  Font. = 1\nend",
        "unit9.dfm:2: bad name 'Font.': a '.' must be followed by a name" },
    { "property twice", "object A: TA\n  Left = 1\n  LEFT = 2\nend",
        "unit9.dfm:3: property 'LEFT' given twice in object 'A'" },
    { "object name twice", "object A: TA\n  object B: TB\n  end\n  object b: TB\n  end\nend",
        "unit9.dfm:4: a second object named 'b' (the first is at line 2)" },
    { "nesting too deep", Nested(MaxDescriptionDepth + 1),
        "unit9.dfm:" + std::to_string(MaxDescriptionDepth + 1) + ": objects nested too deeply (more than "
            + std::to_string(MaxDescriptionDepth) + " levels)" },
    { "long name shortened in message", "object " + std::string(60, 'n') + " TA\nend",
        "unit9.dfm:1: expected ':' after the object name '" + std::string(40, 'n') + "...', found 'TA'" },
};

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenDescription, testing::ValuesIn(BrokenCases), [](const testing::TestParamInfo<BrokenCase>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores here, so `missing end` becomes
        // `missing_end`. Names must also be unique, so two What texts may not differ in
        // punctuation alone. The cast is needed because isalnum is undefined for negative char
        // values.
        for (char c : std::string(info.param.What))
            name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
        return name;
    });

TEST(DescriptionParser, DeepestAllowedNestingIsRead)
{
    // The other side of the `nesting too deep` row: exactly the limit is accepted. Counting starts
    // at 1 for the root and follows the first child down, which is enough because Nested gives
    // each object at most one.
    DescriptionObject root = ParseDescription(Nested(MaxDescriptionDepth), "a");
    int depth = 1;
    for (const DescriptionObject* object = &root; !object->Children.empty(); object = &object->Children[0])
        ++depth;
    EXPECT_EQ(depth, MaxDescriptionDepth);
}

} // namespace
