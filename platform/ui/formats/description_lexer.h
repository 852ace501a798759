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

    // Reads the next token into token, every member of it anew. The token is the caller's, so that no string of the
    // lexer's own is alive while it reads (each call that may raise with one alive costs an exception trampoline
    // on the web).
    void Next(DescriptionToken& token);

    [[noreturn]] void Fail(int line, const std::string& what) const;

private:
    void SkipSpace();
    void ReadIdentifier(DescriptionToken& token);
    void ReadInteger(DescriptionToken& token);
    void ReadString(DescriptionToken& token);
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
