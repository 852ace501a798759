#include "platform/ui/fltk/fltk_long_line_layout.h"

#include <FL/fl_utf8.h>
#include <algorithm>

LongLineLayout::Glyph LongLineLayout::GlyphAt(const char* text, int size, int offset)
{
    Glyph glyph;
    auto c = static_cast<unsigned char>(text[offset]);
    if (c < ' ' || c == 127) {
        glyph.Shown[0] = '^';
        glyph.Shown[1] = static_cast<char>(c ^ 0x40);
        glyph.ShownLength = 2;
        return glyph;
    }
    int length = c < 0x80 ? 1 : fl_utf8len1(static_cast<char>(c));
    if (length < 1 || offset + length > size)
        length = 1;
    glyph.Length = length;
    std::copy(text + offset, text + offset + length, glyph.Shown);
    glyph.ShownLength = length;
    return glyph;
}

int LongLineLayout::PreviousOffset(const char* text, int offset)
{
    if (offset <= 0)
        return 0;
    int previous = offset - 1;
    while (previous > 0 && (static_cast<unsigned char>(text[previous]) & 0xC0) == 0x80 && offset - previous < 4)
        --previous;
    return previous;
}

int LongLineLayout::CharacterStart(const char* text, int size, int offset)
{
    offset = std::clamp(offset, 0, size);
    int start = offset;
    while (start > 0 && start < size && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && offset - start < 3)
        --start;
    return start;
}

void LongLineLayout::Reset()
{
    firstShown_ = 0;
    shift_ = 0;
}

void LongLineLayout::StartFromScroll(const char* text, int length, double scroll)
{
    double shown = 0;
    int offset = 0;
    while (offset < length) {
        Glyph glyph = GlyphAt(text, length, offset);
        double advance = GlyphWidth(glyph);
        if (shown + advance > scroll)
            break;
        shown += advance;
        offset += glyph.Length;
    }
    firstShown_ = offset;
    shift_ = static_cast<int>(scroll - shown);
}

void LongLineLayout::FollowCaret(const char* text, int length, int caret, int width, int lineHeight)
{
    firstShown_ = CharacterStart(text, length, firstShown_);

    // Where the caret is, from the left of the text area; a caret far beyond the view is not measured.
    bool before = caret < firstShown_;
    bool beyond = !before && caret - firstShown_ > width * 4;
    double caretX = before || beyond ? 0 : width_(text + firstShown_, caret - firstShown_) - shift_;
    // The room the toolkit keeps beside the caret: half a line's height.
    double room = lineHeight / 2;
    double target;
    if (beyond || (!before && caretX > width - room)) {
        // Past the right edge: the caret goes that far in from it, or where the text ends sooner, the text's end
        // goes 4 pixels in.
        double after = 0;
        for (int offset = caret; offset < length && after < room;) {
            Glyph glyph = GlyphAt(text, length, offset);
            after += GlyphWidth(glyph);
            offset += glyph.Length;
        }
        target = width - std::min(room, after + 4);
    } else if (before || caretX < room) {
        // Near or past the left edge: the caret goes that far in from it, where the text has that much before it.
        target = room;
    } else {
        return;
    }
    int first = caret;
    double shown = 0;
    while (first > 0 && shown < target) {
        first = PreviousOffset(text, first);
        shown += GlyphWidth(GlyphAt(text, length, first));
    }
    firstShown_ = first;
    shift_ = shown < target ? 0 : static_cast<int>(shown - target);
}

int LongLineLayout::OffsetAt(const char* text, int length, int origin, int x) const
{
    double pen = origin - shift_;
    int offset = CharacterStart(text, length, firstShown_);
    while (offset < length) {
        Glyph glyph = GlyphAt(text, length, offset);
        double advance = GlyphWidth(glyph);
        if (x < pen + advance / 2)
            break;
        pen += advance;
        offset += glyph.Length;
    }
    return offset;
}
