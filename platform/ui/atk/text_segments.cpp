#include "platform/ui/atk/text_segments.h"

#include <algorithm>
#include <vector>

namespace {

bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0;
}

bool EndsSentence(char32_t c)
{
    return c == '.' || c == '!' || c == '?';
}

// The offsets where pieces of the unit meet, from 0 to the text's length, in order and without repeats.
std::vector<int> Boundaries(const std::u32string& text, TextUnit unit)
{
    const int count = static_cast<int>(text.size());
    std::vector<int> at { 0 };
    auto add = [&at](int offset) {
        if (offset > at.back())
            at.push_back(offset);
    };
    for (int i = 1; i < count; ++i) {
        char32_t before = text[static_cast<std::size_t>(i - 1)], here = text[static_cast<std::size_t>(i)];
        switch (unit) {
        case TextUnit::Character:
            add(i);
            break;
        case TextUnit::WordStart:
            if (IsSpace(before) && !IsSpace(here))
                add(i);
            break;
        case TextUnit::WordEnd:
            if (!IsSpace(before) && IsSpace(here))
                add(i);
            break;
        case TextUnit::LineStart:
            if (before == '\n')
                add(i);
            break;
        case TextUnit::LineEnd:
            if (here == '\n')
                add(i);
            break;
        case TextUnit::SentenceStart:
        case TextUnit::SentenceEnd: {
            // A sentence ends after its mark (or at an empty line); the spaces after it go with the next sentence's
            // start or stay with this one's end.
            bool markEnds = EndsSentence(before) && IsSpace(here);
            bool emptyLine = before == '\n' && here == '\n';
            if (unit == TextUnit::SentenceEnd && (markEnds || emptyLine)) {
                add(i);
            } else if (unit == TextUnit::SentenceStart && !IsSpace(here)) {
                // The first non-space character after a sentence's end.
                int j = i - 1;
                while (j >= 0 && IsSpace(text[static_cast<std::size_t>(j)]))
                    --j;
                bool afterEmptyLine = false;
                for (int k = j + 1; k + 1 < i; ++k)
                    if (text[static_cast<std::size_t>(k)] == '\n' && text[static_cast<std::size_t>(k + 1)] == '\n')
                        afterEmptyLine = true;
                if (j < i - 1 && (j < 0 || EndsSentence(text[static_cast<std::size_t>(j)]) || afterEmptyLine))
                    add(i);
            }
            break;
        }
        }
    }
    add(count);
    return at;
}

} // namespace

TextSegment SegmentAt(const std::u32string& text, int offset, TextUnit unit, int where)
{
    const int count = static_cast<int>(text.size());
    if (count == 0)
        return {};
    offset = std::clamp(offset, 0, count);
    std::vector<int> at = Boundaries(text, unit);
    const int pieces = static_cast<int>(at.size()) - 1;
    // The piece holding offset: the last boundary at or before it. The end of the text belongs to the last piece,
    // or to the empty line after a final line break.
    int index = static_cast<int>(std::upper_bound(at.begin(), at.end(), offset) - at.begin()) - 1;
    if (index >= pieces)
        index = unit == TextUnit::LineStart && text.back() == '\n' ? pieces : pieces - 1;
    index += where;
    if (index < 0)
        return { 0, 0 };
    if (index >= pieces)
        return { count, count };
    return { at[static_cast<std::size_t>(index)], at[static_cast<std::size_t>(index + 1)] };
}
