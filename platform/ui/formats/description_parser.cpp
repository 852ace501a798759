/*
 * Builds a tree of objects from the lexer's tokens by recursive descent, looking at one token at a
 * time. ParseFile loads the first token and ParseObject then calls itself for nested objects and
 * the value methods for properties. Each parsing method expects its first token to be current
 * already and leaves the first token after its own part current, an order that new methods must
 * keep. The first error raises an exception, so a caller gets a complete tree or none.
 */
#include "platform/ui/formats/description_parser.h"

#include "platform/ui/formats/description_lexer.h"

#include <map>
#include <utility>

namespace {

// Larger texts are refused before reading, which also keeps line numbers within an int.
constexpr std::size_t LargestDescription = 16 * 1024 * 1024;

// Changes ASCII letters only and ignores the locale, so the bytes of a UTF-8 sequence pass through
// as they are.
char LoweredChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Makes the key for the table of object names, where a stored, ordered key is needed; other
// comparisons use SameName.
std::string Lowered(std::string_view name)
{
    std::string lowered(name);
    for (char& c : lowered)
        c = LoweredChar(c);
    return lowered;
}

// Names compare without regard to ASCII case; this runs for every token and every property look-up, so it
// allocates nothing.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LoweredChar(a[i]) != LoweredChar(b[i]))
            return false;
    return true;
}

// Words the current token for an error message. A string's content is left out, since it may be
// long.
std::string Describe(const DescriptionToken& token)
{
    switch (token.Kind) {
    case DescriptionToken::Kind::EndOfText:
        return "the end of the file";
    case DescriptionToken::Kind::Identifier:
        return QuoteForMessage(token.Text);
    case DescriptionToken::Kind::Integer:
        return "the integer " + std::to_string(token.Integer);
    case DescriptionToken::Kind::String:
        return "a string";
    case DescriptionToken::Kind::Symbol:
        return QuoteForMessage(std::string(1, token.Symbol));
    }
    // Reached only if Kind holds none of its listed values.
    return "?";
}

// Good for one text only: the position in the lexer and the table of object names are not reset.
class DescriptionParser {
public:
    DescriptionParser(std::string_view text, const std::string& fileName)
        : lexer_(text, fileName)
    {
    }

    DescriptionObject ParseFile()
    {
        // Loads the first token; until then token_ holds only its defaults.
        Advance();
        if (token_.Kind == DescriptionToken::Kind::EndOfText)
            lexer_.Fail(token_.Line, "empty description: expected 'object'");
        if (!IsKeyword("object"))
            RefuseOrFail("expected 'object' at the start of the description");
        DescriptionObject root;
        ParseObject(root, 1);
        // A description has exactly one outermost object, so a second one after it is refused
        // here.
        if (token_.Kind != DescriptionToken::Kind::EndOfText)
            lexer_.Fail(token_.Line, "unexpected " + Describe(token_) + " after the final 'end'");
        return root;
    }

private:
    void Advance() { lexer_.Next(token_); }

    bool IsSymbol(char symbol) const
    {
        return token_.Kind == DescriptionToken::Kind::Symbol && token_.Symbol == symbol;
    }

    // The lexer has no keyword tokens: keywords arrive as identifiers and are recognised here, in
    // any case, so END works as end. The whole token is compared, so a dotted name such as
    // End.Size is not a keyword.
    bool IsKeyword(std::string_view keyword) const
    {
        return token_.Kind == DescriptionToken::Kind::Identifier && SameName(token_.Text, keyword);
    }

    // These words are reserved and cannot serve as names, property names, identifier values or set
    // items.
    bool IsAnyKeyword() const
    {
        return IsKeyword("object") || IsKeyword("end") || IsKeyword("inherited") || IsKeyword("inline");
    }

    // Fails with a clearer message for the classic syntax's features that descriptions here do without.
    [[noreturn]] void RefuseOrFail(const std::string& what) const
    {
        if (IsKeyword("inherited") || IsKeyword("inline"))
            lexer_.Fail(token_.Line, QuoteForMessage(token_.Text) + " is not supported; write 'object'");
        lexer_.Fail(token_.Line, what + ", found " + Describe(token_));
    }

    // Reads an undotted name and steps past it. The text is moved out before Advance, which would
    // clear it.
    std::string ExpectPlainName(const std::string& what)
    {
        if (token_.Kind != DescriptionToken::Kind::Identifier || IsAnyKeyword())
            lexer_.Fail(token_.Line, "expected " + what + ", found " + Describe(token_));
        if (token_.Text.find('.') != std::string::npos)
            lexer_.Fail(token_.Line, what + " " + QuoteForMessage(token_.Text) + " may not contain '.'");
        std::string name = std::move(token_.Text); // the token is replaced next
        Advance();
        return name;
    }

    // The parse builds each object, property and value where it will stay (in its parent), so that no call made
    // while reading runs with a local object to destroy should it raise: such calls cost an exception trampoline
    // each on the web.
    void ParseObject(DescriptionObject& object, int depth)
    {
        // The current token is still the keyword 'object', so this is its line, even if the name
        // stands on a later one.
        object.Line = token_.Line;
        // Bounds the recursion, and with it the stack used: the outermost object is depth 1, so
        // depth 32 passes and 33 fails.
        if (depth > MaxDescriptionDepth)
            lexer_.Fail(object.Line,
                "objects nested too deeply (more than " + std::to_string(MaxDescriptionDepth) + " levels)");
        Advance(); // 'object'
        object.Name = ExpectPlainName("an object name after 'object'");
        if (!IsSymbol(':'))
            lexer_.Fail(token_.Line,
                "expected ':' after the object name " + QuoteForMessage(object.Name) + ", found " + Describe(token_));
        Advance();
        object.ClassName = ExpectPlainName("a class name after ':'");
        // Done before the body is read, so a child bearing its parent's name is caught too.
        RememberObjectName(object);

        for (;;) {
            if (token_.Kind == DescriptionToken::Kind::EndOfText)
                // Named at the object's own line: that is where the player's editor must go.
                lexer_.Fail(object.Line,
                    "missing 'end' of object " + QuoteForMessage(object.Name) + " (the text ends at line "
                        + std::to_string(token_.Line) + ")");
            if (IsKeyword("end")) {
                Advance();
                return;
            }
            // Must come before the property test below, which treats every keyword as an error.
            if (IsKeyword("object")) {
                // The reference to the new child stays valid while it is parsed, because this
                // object's list cannot grow until the call returns.
                ParseObject(object.Children.emplace_back(), depth + 1);
                continue;
            }
            // Integers, strings, symbols and the words 'inherited' and 'inline' end up here; the
            // last two get their own message.
            if (token_.Kind != DescriptionToken::Kind::Identifier || IsAnyKeyword())
                RefuseOrFail("expected a property, 'object' or 'end' in object " + QuoteForMessage(object.Name));
            // The new property is added first and then compared with those before it. The
            // reference holds because nothing else is added to the list meanwhile.
            DescriptionProperty& property = object.Properties.emplace_back();
            ParseProperty(property);
            // An object has a few properties: comparing with each is cheaper than keeping a set of names.
            for (std::size_t i = 0; i + 1 < object.Properties.size(); ++i)
                if (SameName(object.Properties[i].Name, property.Name))
                    lexer_.Fail(property.Line,
                        "property " + QuoteForMessage(property.Name) + " given twice in object "
                            + QuoteForMessage(object.Name));
        }
    }

    // One table serves the whole text, so names must be unique across all levels of nesting:
    // Button1 in one panel and BUTTON1 in another clash.
    void RememberObjectName(const DescriptionObject& object)
    {
        // When the key is already there, emplace changes nothing and gives back the existing
        // entry, whose line the message needs.
        auto [place, added] = objectLines_.emplace(Lowered(object.Name), object.Line);
        if (!added)
            lexer_.Fail(object.Line,
                "a second object named " + QuoteForMessage(object.Name) + " (the first is at line "
                    + std::to_string(place->second) + ")");
    }

    // The caller has checked that the current token is an identifier and no keyword. A dotted name
    // such as Font.Style is kept whole and not split into levels.
    void ParseProperty(DescriptionProperty& property)
    {
        property.Name = std::move(token_.Text);
        property.Line = token_.Line;
        Advance();
        if (!IsSymbol('='))
            lexer_.Fail(token_.Line,
                "expected '=' after the property name " + QuoteForMessage(property.Name) + ", found "
                    + Describe(token_));
        Advance();
        ParseValue(property.Value, property.Name);
    }

    // The first token alone decides the kind of value. Identifiers are stored as written; whether
    // a name means anything for the property is not checked here.
    void ParseValue(DescriptionValue& value, const std::string& propertyName)
    {
        if (token_.Kind == DescriptionToken::Kind::Integer) {
            value.Kind = DescriptionValue::Kind::Integer;
            value.Integer = token_.Integer;
            Advance();
        } else if (token_.Kind == DescriptionToken::Kind::String) {
            value.Kind = DescriptionValue::Kind::String;
            ParseJoinedString(value.Text);
        } else if (token_.Kind == DescriptionToken::Kind::Identifier && !IsAnyKeyword()) {
            value.Kind = DescriptionValue::Kind::Identifier;
            value.Text = std::move(token_.Text);
            Advance();
        } else if (IsSymbol('[')) {
            value.Kind = DescriptionValue::Kind::Set;
            ParseSet(value.Items);
        } else if (IsSymbol('(')) {
            value.Kind = DescriptionValue::Kind::StringList;
            ParseStringList(value.Items);
        } else {
            lexer_.Fail(token_.Line,
                "expected a value for " + QuoteForMessage(propertyName) + " after '=', found " + Describe(token_));
        }
    }

    // A string token, then any number of "+ string".
    void ParseJoinedString(std::string& text)
    {
        // Without a plus the loop below ends at once, so in a string list 'a' + 'b' 'c' gives two
        // items, ab and c.
        text = std::move(token_.Text);
        Advance();
        while (IsSymbol('+')) {
            Advance();
            if (token_.Kind != DescriptionToken::Kind::String)
                lexer_.Fail(token_.Line, "expected a string after '+', found " + Describe(token_));
            text += token_.Text;
            Advance();
        }
    }

    // Items keep their order and spelling, and repeated ones are kept. An empty set is fine, but a
    // comma must be followed by a name, so [fsBold,] fails.
    void ParseSet(std::vector<std::string>& items)
    {
        int startLine = token_.Line;
        Advance(); // '['
        if (IsSymbol(']')) {
            Advance();
            return;
        }
        for (;;) {
            if (token_.Kind == DescriptionToken::Kind::EndOfText)
                lexer_.Fail(token_.Line, "unterminated set begun at line " + std::to_string(startLine));
            if (token_.Kind != DescriptionToken::Kind::Identifier || IsAnyKeyword())
                lexer_.Fail(token_.Line, "bad set: expected a name, found " + Describe(token_));
            items.push_back(std::move(token_.Text));
            Advance();
            if (IsSymbol(']')) {
                Advance();
                return;
            }
            // Tested before the comma, so that a text ending here gets the message that names the
            // line of the opening bracket.
            if (token_.Kind == DescriptionToken::Kind::EndOfText)
                lexer_.Fail(token_.Line, "unterminated set begun at line " + std::to_string(startLine));
            if (!IsSymbol(','))
                lexer_.Fail(token_.Line, "bad set: expected ',' or ']', found " + Describe(token_));
            Advance();
        }
    }

    // Items follow one another without commas, and a comma is an error. The closing bracket is
    // tested first, so an empty list gives no items.
    void ParseStringList(std::vector<std::string>& items)
    {
        int startLine = token_.Line;
        Advance(); // '('
        for (;;) {
            if (IsSymbol(')')) {
                Advance();
                return;
            }
            if (token_.Kind == DescriptionToken::Kind::EndOfText)
                lexer_.Fail(token_.Line, "unterminated string list begun at line " + std::to_string(startLine));
            if (token_.Kind != DescriptionToken::Kind::String)
                lexer_.Fail(token_.Line, "bad string list: expected a string or ')', found " + Describe(token_));
            // The item is built in place in the list and may itself be joined from several strings
            // with plus signs.
            ParseJoinedString(items.emplace_back());
        }
    }

    DescriptionLexer lexer_;
    // The one token of look-ahead. Each Advance overwrites it, so whatever is needed later must be
    // taken out first.
    DescriptionToken token_;
    std::map<std::string, int> objectLines_; // lowered object name -> line, for the duplicate check
};

} // namespace

DescriptionObject ParseDescription(std::string_view text, const std::string& fileName)
{
    // Thrown directly, since no lexer exists yet to report it. A text of exactly the limit,
    // 16777216 bytes, is still accepted.
    if (text.size() > LargestDescription)
        throw EDescriptionError(fileName, 1,
            "description too large (" + std::to_string(text.size()) + " bytes; at most "
                + std::to_string(LargestDescription) + ")");
    // The parser refers to the text and file name only during this call. The returned tree owns
    // its strings, so the text may be released afterwards.
    DescriptionParser parser(text, fileName);
    return parser.ParseFile();
}

// Compares the full dotted name, so looking for Font does not find Font.Style. In a parsed object
// names are unique, so the first match is the only one. The pointer leads into the object's own
// list and is valid only while that list lives unchanged.
const DescriptionProperty* FindDescriptionProperty(const DescriptionObject& object, std::string_view name)
{
    for (const DescriptionProperty& property : object.Properties)
        if (SameName(property.Name, name))
            return &property;
    return nullptr;
}
