#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The tokens of the object-description syntax.
struct DescriptionToken {
    enum class Kind { EndOfText, Identifier, Integer, String, Symbol };
    DescriptionToken::Kind Kind = DescriptionToken::Kind::EndOfText;
    std::string Text; // Identifier: the name, dots included; String: the value in UTF-8
    long long Integer = 0; // Integer
    char Symbol = 0; // Symbol: one of = : [ ] ( ) , +
    int Line = 1;
};

// Splits a description into tokens, one at a time. Errors raise EDescriptionError naming the file and line.
class DescriptionLexer {
public:
    DescriptionLexer(std::string_view text, const std::string& fileName);

    DescriptionToken Next();

    [[noreturn]] void Fail(int line, const std::string& what) const;

private:
    void SkipSpace();
    DescriptionToken ReadIdentifier();
    DescriptionToken ReadInteger();
    DescriptionToken ReadString();
    void ReadQuotedPiece(std::string& value, int startLine);
    void ReadCharacterCode(std::string& value);
    std::string WordAt(std::size_t start) const;

    std::string_view text_;
    const std::string& fileName_;
    std::size_t position_ = 0;
    int line_ = 1;
    int lastLine_ = 1; // the line of the last token read, where the end of the text is reported
};

// A short, printable form of a name or word for an error message.
std::string QuoteForMessage(std::string_view word);
