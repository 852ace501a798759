/*
 * Turns description text into tokens, one per call of Next. Next skips white space, picks a reader
 * from the first character that remains, and that reader moves position_ just past what it used,
 * so the following call starts there. No token spans a line break, so the line count changes only
 * while white space is skipped. The text and the file name are referred to and not copied, so both
 * must outlive the lexer. Bad input leaves through Fail, which throws.
 */
#include "platform/ui/formats/description_lexer.h"

#include "platform/ui/formats/description_error.h"
#include "platform/ui/formats/utf8.h"

#include <string>

namespace {

// Both limits are 64-bit, so the smallest can be negated: 2147483648 would not fit in 32 bits.
constexpr long long LargestInteger = 2147483647LL;
constexpr long long SmallestInteger = -2147483648LL;

bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsNamePart(char c)
{
    return IsNameStart(c) || IsDigit(c);
}
// Wider than a name on purpose: it finds what is wrongly glued to a number, so 12.5 or 12ab is
// refused as a whole instead of splitting into two tokens.
bool IsWordPart(char c)
{
    return IsNamePart(c) || c == '.' || c == '$';
}

// Gives -1 for anything but a hex digit, which ends the digit loops of the callers.
int HexDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// The limit of 40 counts input bytes, before escaping. A byte outside printable ASCII becomes an
// escape, so a byte of value 195 shows as \xC3 and a cut through a UTF-8 sequence still prints.
std::string QuoteForMessage(std::string_view word)
{
    constexpr std::size_t longest = 40;
    std::string shown;
    for (char c : word.substr(0, longest)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            // Written by hand: on the web, formatting through printf would put the whole lexer on the list of
            // functions Asyncify instruments (its pointer calls may reach any function of their signature).
            const char* const digits = "0123456789ABCDEF";
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 0x0F];
        } else {
            shown += c;
        }
    }
    if (word.size() > longest)
        shown += "...";
    return "'" + shown + "'";
}

DescriptionLexer::DescriptionLexer(std::string_view text, const std::string& fileName)
    : text_(text)
    , fileName_(fileName)
{
    // The three bytes are the UTF-8 byte-order mark. Left in place, they would be refused as an
    // unexpected character.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
        position_ = 3;
}

void DescriptionLexer::Fail(int line, const std::string& what) const
{
    throw EDescriptionError(fileName_, line, what);
}

// Only a line feed counts as a new line, so a carriage return and line feed pair counts once.
void DescriptionLexer::SkipSpace()
{
    while (position_ < text_.size()) {
        char c = text_[position_];
        if (c == '\n')
            ++line_;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++position_;
    }
}

// Takes in a minus sign only as the first character and leaves position_ alone; it serves error
// messages.
std::string DescriptionLexer::WordAt(std::size_t start) const
{
    std::size_t end = start;
    while (end < text_.size() && (IsWordPart(text_[end]) || (end == start && text_[end] == '-')))
        ++end;
    return std::string(text_.substr(start, end - start));
}

void DescriptionLexer::Next(DescriptionToken& token)
{
    SkipSpace();
    token.Kind = DescriptionToken::Kind::EndOfText;
    token.Text.clear();
    token.Integer = 0;
    token.Symbol = 0;
    // The end is reported at the last token's line, so trailing blank lines do not shift it.
    // Calling again gives the end again.
    if (position_ >= text_.size()) {
        token.Line = lastLine_;
        return;
    }
    lastLine_ = line_;
    token.Line = line_;
    char c = text_[position_];
    if (IsNameStart(c)) {
        ReadIdentifier(token);
        return;
    }
    // A minus sign belongs to the number and must touch it: with a space after it, ReadInteger
    // finds no digits and fails.
    if (IsDigit(c) || c == '-' || c == '$') {
        ReadInteger(token);
        return;
    }
    if (c == '\'' || c == '#') {
        ReadString(token);
        return;
    }
    switch (c) {
    case '=':
    case ':':
    case '[':
    case ']':
    case '(':
    case ')':
    case ',':
    case '+':
        ++position_;
        token.Kind = DescriptionToken::Kind::Symbol;
        token.Symbol = c;
        return;
    // Fail does not return, so this case cannot run on into the default.
    case '{':
        Fail(line_, "binary data in braces is not supported; name a resource file in a string instead");
    default:
        Fail(line_, "unexpected character " + QuoteForMessage(text_.substr(position_, 1)));
    }
}

// Each pass of the outer loop takes one part of a dotted name, so Font.Style is a single token. A
// part after a dot may not start with a digit: Font.1 fails.
void DescriptionLexer::ReadIdentifier(DescriptionToken& token)
{
    token.Kind = DescriptionToken::Kind::Identifier;
    std::size_t start = position_;
    for (;;) {
        while (position_ < text_.size() && IsNamePart(text_[position_]))
            ++position_;
        if (position_ >= text_.size() || text_[position_] != '.')
            break;
        ++position_;
        if (position_ >= text_.size() || !IsNameStart(text_[position_]))
            Fail(line_,
                "bad name " + QuoteForMessage(text_.substr(start, position_ - start))
                    + ": a '.' must be followed by a name");
    }
    token.Text.assign(text_.substr(start, position_ - start));
}

// The sign comes before the hex mark, so -$10 reads as -16.
void DescriptionLexer::ReadInteger(DescriptionToken& token)
{
    token.Kind = DescriptionToken::Kind::Integer;
    std::size_t start = position_;
    bool negative = false;
    if (text_[position_] == '-') {
        negative = true;
        ++position_;
    }
    bool hex = position_ < text_.size() && text_[position_] == '$';
    if (hex)
        ++position_;
    int base = hex ? 16 : 10;
    std::size_t digitsStart = position_;
    // The magnitude saturates just past the largest allowed one, so that no digit string can overflow it.
    long long magnitude = 0;
    while (position_ < text_.size()) {
        int digit = hex ? HexDigit(text_[position_]) : (IsDigit(text_[position_]) ? text_[position_] - '0' : -1);
        if (digit < 0)
            break;
        magnitude = magnitude * base + digit;
        // 2147483648 itself must pass here, because with a minus sign it is allowed. Anything
        // larger sticks at 2147483649 or just above before being clamped again, and the range
        // check below refuses it with either sign.
        if (magnitude > -SmallestInteger)
            magnitude = -SmallestInteger + 1;
        ++position_;
    }
    bool noDigits = position_ == digitsStart;
    bool junk = position_ < text_.size() && IsWordPart(text_[position_]);
    if (noDigits)
        Fail(line_, "bad integer " + QuoteForMessage(WordAt(start)) + ": expected digits");
    if (junk)
        Fail(line_, "bad integer " + QuoteForMessage(WordAt(start)));
    long long value = negative ? -magnitude : magnitude;
    if (value < SmallestInteger || value > LargestInteger)
        Fail(line_,
            "integer " + QuoteForMessage(text_.substr(start, position_ - start))
                + " out of range (-2147483648 to 2147483647)");
    token.Integer = value;
}

// Pieces join only when they touch: 'a'#13'b' is one token, while 'one' 'two' with a space between
// is two, which is what separates the items of a string list.
void DescriptionLexer::ReadString(DescriptionToken& token)
{
    token.Kind = DescriptionToken::Kind::String;
    while (position_ < text_.size()) {
        char c = text_[position_];
        if (c == '\'')
            ReadQuotedPiece(token.Text, token.Line);
        else if (c == '#')
            ReadCharacterCode(token.Text);
        else
            break;
    }
}

void DescriptionLexer::ReadQuotedPiece(std::string& value, int startLine)
{
    ++position_; // the opening quote
    for (;;) {
        if (position_ >= text_.size() || text_[position_] == '\n' || text_[position_] == '\r')
            Fail(startLine, "unterminated string: a string must end with ' on the line where it begins");
        char c = text_[position_];
        auto byte = static_cast<unsigned char>(c);
        if (c == '\'') {
            // A doubled quote stands for one quote and the string goes on, so 'it''s' gives it's.
            // A single one ends the piece.
            if (position_ + 1 < text_.size() && text_[position_ + 1] == '\'') {
                value += '\'';
                position_ += 2;
                continue;
            }
            ++position_;
            return;
        }
        // This includes the tab, which must be written as #9.
        if (byte < 0x20 || byte == 0x7F) {
            Fail(line_, "control character in a string; write it as #" + std::to_string(byte));
        }
        if (byte < 0x80) {
            // The run of plain characters up to the next quote, control character or non-ASCII byte, at once.
            std::size_t end = position_ + 1;
            while (end < text_.size()) {
                auto next = static_cast<unsigned char>(text_[end]);
                if (next == '\'' || next < 0x20 || next >= 0x7F)
                    break;
                ++end;
            }
            value.append(text_.substr(position_, end - position_));
            position_ = end;
            continue;
        }
        // DecodeUtf8 checks one sequence and moves position_ past it; the original bytes are then
        // copied unchanged.
        std::size_t start = position_;
        char32_t codePoint;
        if (!DecodeUtf8(text_, position_, codePoint))
            Fail(line_, "invalid UTF-8 in a string");
        value.append(text_.substr(start, position_ - start));
    }
}

// Appends one code point in UTF-8, so #65 and #$41 both add the letter A.
void DescriptionLexer::ReadCharacterCode(std::string& value)
{
    std::size_t start = position_;
    ++position_; // '#'
    bool hex = position_ < text_.size() && text_[position_] == '$';
    if (hex)
        ++position_;
    std::size_t digitsStart = position_;
    char32_t code = 0;
    while (position_ < text_.size()) {
        int digit = hex ? HexDigit(text_[position_]) : (IsDigit(text_[position_]) ? text_[position_] - '0' : -1);
        if (digit < 0)
            break;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        // Clamping on each digit keeps the next multiplication far inside 32 bits, and the clamped
        // value stays above the last code point however many digits follow.
        if (code > 0x10FFFF)
            code = 0x110000; // saturated: reported below
        ++position_;
    }
    std::string written(text_.substr(start, position_ - start));
    if (position_ == digitsStart)
        Fail(line_, "bad character code " + QuoteForMessage(written) + ": '#' must be followed by a number");
    // A code must end cleanly: #13abc is refused, but a quote or another # may follow directly.
    if (position_ < text_.size() && IsWordPart(text_[position_]))
        Fail(line_, "bad character code " + QuoteForMessage(written + text_[position_]));
    if (!IsUnicodeScalar(code))
        Fail(line_, "character code " + QuoteForMessage(written) + " is not a Unicode character");
    AppendUtf8(value, code);
}
