// The layout of a field's long line, with every character 6 pixels wide and no display: the glyphs, the character
// boundaries of UTF-8 text, where the view starts when a text grows long, how it follows the caret past either
// edge, and which character a click lands on.

#include "platform/ui/fltk/fltk_long_line_layout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int CharWidth = 6;
// A line height of 13 keeps 6 pixels of room beside the caret.
constexpr int LineHeight = 13;
constexpr int FieldWidth = 100;

// Six pixels for each character (each byte that does not continue a UTF-8 sequence).
double FixedWidth(const char* text, int length)
{
    int characters = 0;
    for (int i = 0; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++characters;
    return characters * CharWidth;
}

class LongLine : public ::testing::Test {
protected:
    int Length() const { return static_cast<int>(text_.size()); }
    void Follow(int caret) { layout_.FollowCaret(text_.c_str(), Length(), caret, FieldWidth, LineHeight); }

    std::string text_ = std::string(2000, 'A');
    LongLineLayout layout_ { FixedWidth };
};

TEST(LongLineGlyphs, ControlCharactersShowAsCaretAndLetterAndUtf8StaysWhole)
{
    struct Case {
        std::string Text;
        int Length;
        std::string Shown;
    };
    for (const Case& c : { Case { "A", 1, "A" }, Case { "\x01", 1, "^A" }, Case { "\t", 1, "^I" },
             Case { "\x7F", 1, "^?" }, Case { "é", 2, "é" }, Case { "€", 3, "€" },
             // A sequence cut off by the text's end is one byte on its own.
             Case { std::string("\xE2\x82"), 1, std::string("\xE2") } }) {
        SCOPED_TRACE(c.Shown);
        LongLineLayout::Glyph glyph = LongLineLayout::GlyphAt(c.Text.c_str(), static_cast<int>(c.Text.size()), 0);
        EXPECT_EQ(glyph.Length, c.Length);
        EXPECT_EQ(std::string(glyph.Shown, static_cast<std::size_t>(glyph.ShownLength)), c.Shown);
    }
}

TEST(LongLineGlyphs, OffsetsMoveByWholeCharacters)
{
    // a (0), é (1-2), € (3-5), b (6).
    const std::string text = "aé€b";
    const int size = static_cast<int>(text.size());
    struct Case {
        int Offset;
        int Previous;
        int Start;
    };
    for (const Case& c : { Case { 0, 0, 0 }, Case { 1, 0, 1 }, Case { 2, 1, 1 }, Case { 3, 1, 3 }, Case { 5, 3, 3 },
             Case { 6, 3, 6 }, Case { 7, 6, 7 } }) {
        SCOPED_TRACE(c.Offset);
        EXPECT_EQ(LongLineLayout::PreviousOffset(text.c_str(), c.Offset), c.Previous);
        EXPECT_EQ(LongLineLayout::CharacterStart(text.c_str(), size, c.Offset), c.Start);
    }
    EXPECT_EQ(LongLineLayout::CharacterStart(text.c_str(), size, 99), size);
    EXPECT_EQ(LongLineLayout::CharacterStart(text.c_str(), size, -4), 0);
}

TEST_F(LongLine, ATextThatGrowsLongKeepsTheToolkitsScrolling)
{
    // 62.5 pixels in: ten whole characters left of the view, and 2 pixels of the eleventh.
    layout_.StartFromScroll(text_.c_str(), Length(), 62.5);
    EXPECT_EQ(layout_.FirstShown(), 10);
    EXPECT_EQ(layout_.Shift(), 2);
    layout_.Reset();
    EXPECT_EQ(layout_.FirstShown(), 0);
    EXPECT_EQ(layout_.Shift(), 0);
}

TEST_F(LongLine, TheViewFollowsTheCaretPastEitherEdge)
{
    struct Step {
        const char* What;
        int Caret;
        int FirstShown;
        int Shift;
    };
    for (const Step& s : {
             // At the text's end: the end goes 4 pixels in from the right edge, 96 pixels of text before it.
             Step { "to the end", 2000, 1984, 0 },
             // Far left of the view: the caret goes 6 pixels in from the left edge.
             Step { "back before the view", 1000, 999, 0 },
             // Inside the view, away from both edges: the view stays.
             Step { "inside the view", 1010, 999, 0 },
             // Past the right edge with text after it: the caret goes 6 pixels in, 94 pixels of text before it.
             Step { "past the right edge", 1020, 1004, 2 },
             Step { "to the start", 0, 0, 0 },
         }) {
        SCOPED_TRACE(s.What);
        Follow(s.Caret);
        EXPECT_EQ(layout_.FirstShown(), s.FirstShown);
        EXPECT_EQ(layout_.Shift(), s.Shift);
    }
}

TEST_F(LongLine, TheViewStartsOnACharacterOfUtf8Text)
{
    // 1500 two-byte characters: the 16 characters that fit end at the text's end.
    text_.clear();
    for (int i = 0; i < 1500; ++i)
        text_ += "é";
    Follow(Length());
    EXPECT_EQ(layout_.FirstShown(), Length() - 32);
    EXPECT_EQ(layout_.Shift(), 0);
    // A caret inside a character still leaves the view on a character's start.
    layout_.Reset();
    Follow(Length() - 1);
    EXPECT_EQ(layout_.FirstShown() % 2, 0);
}

TEST_F(LongLine, AClickLandsOnTheNearestCharacterBoundary)
{
    Follow(1020); // first shown 1004, 2 pixels of it left of the view
    const int origin = 10;
    struct Case {
        int X;
        int Offset;
    };
    // Characters are drawn from x = 8 on, 6 pixels each: 1004 spans 8 to 14, 1005 spans 14 to 20.
    for (const Case& c : { Case { 0, 1004 }, Case { 10, 1004 }, Case { 11, 1005 }, Case { 16, 1005 }, Case { 17, 1006 },
             Case { 200, 1036 } }) {
        SCOPED_TRACE(c.X);
        EXPECT_EQ(layout_.OffsetAt(text_.c_str(), Length(), origin, c.X), c.Offset);
    }
    EXPECT_EQ(layout_.OffsetAt(text_.c_str(), Length(), origin, 1000000), Length());
}

} // namespace
