#pragma once

#include <functional>

// One line of text laid out in a field too narrow for it, for texts longer than the toolkit's own line layout holds:
// which character is the first in view (and how many pixels of it lie left of the view), how the view follows the
// caret, and which character a point is nearest. Widths come from the function the layout is given (the field's
// font in the widget, a fixed width in the tests), so the layout itself draws nothing and needs no display.
class LongLineLayout {
public:
    // The drawn width in pixels of the `length` bytes at `text`.
    using TextWidth = std::function<double(const char* text, int length)>;

    // The bytes of the character that starts at text[offset] and what is drawn for it: a control character shows
    // as ^ and its letter, as the toolkit shows it in a short text.
    struct Glyph {
        int Length = 1;
        char Shown[8] = {};
        int ShownLength = 0;
    };
    static Glyph GlyphAt(const char* text, int size, int offset);
    // The start of the character before text[offset].
    static int PreviousOffset(const char* text, int offset);
    // The start of the character that text[offset] belongs to.
    static int CharacterStart(const char* text, int size, int offset);

    explicit LongLineLayout(TextWidth width)
        : width_(std::move(width))
    {
    }

    double GlyphWidth(const Glyph& glyph) const { return width_(glyph.Shown, glyph.ShownLength); }

    // The first character in view, and how many pixels of it lie left of the text area.
    int FirstShown() const { return firstShown_; }
    int Shift() const { return shift_; }
    // The view at the start of the text (a new text).
    void Reset();
    // The view where the toolkit's own scrolling of a short text left it, `scroll` pixels in: used when the text
    // has just grown long.
    void StartFromScroll(const char* text, int length, double scroll);
    // Moves the view so that the caret is in it, by the toolkit's rule for short texts: a caret that comes within
    // half a line's height of an edge goes that far in from it (where the text ends sooner, its end goes 4 pixels
    // in from the right edge). `width` is the text area's width.
    void FollowCaret(const char* text, int length, int caret, int width, int lineHeight);
    // The text offset nearest to the window x coordinate `x`, the text being drawn from `origin` on (the left of
    // the text area plus its one pixel of room).
    int OffsetAt(const char* text, int length, int origin, int x) const;

private:
    TextWidth width_;
    int firstShown_ = 0;
    int shift_ = 0;
};
