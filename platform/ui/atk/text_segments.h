#pragma once

// Where the characters, words, sentences and lines of a text begin and end, as a screen reader walks them: the
// piece at an offset, the one before it and the one after it. Offsets count characters (code points).

#include <string>

enum class TextUnit {
    Character,
    // A word with the spaces after it (up to the next word's start), or with the spaces before it (from the last
    // word's end).
    WordStart,
    WordEnd,
    // A sentence up to the next one's start, or from the last one's end. A sentence ends after ".", "!" or "?"
    // followed by a space or a line break, and at an empty line.
    SentenceStart,
    SentenceEnd,
    // A line with its line break, or from the last line's break to the end of this line.
    LineStart,
    LineEnd,
};

struct TextSegment {
    int Start = 0;
    int End = 0;
};

// The piece of the given unit that holds offset (where = 0), or the one before it (-1), or after it (+1). An
// offset at the end of the text belongs to the last piece (to an empty last line after a final line break). A piece
// that does not exist is empty, at the start or the end of the text.
TextSegment SegmentAt(const std::u32string& text, int offset, TextUnit unit, int where = 0);
