#include "platform/ui/fltk/fltk_edit.h"

#include "platform/ui/fltk/fltk_classic.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <algorithm>
#include <climits>

namespace {

using Glyph = LongLineLayout::Glyph;

// The width of text in the font last selected (fl_font).
double SelectedFontWidth(const char* text, int length)
{
    return fl_width(text, length);
}

} // namespace

FltkEdit::FltkEdit()
    : Fl_Input(0, 0, 121, 21)
    , layout_(SelectedFontWidth)
{
    box(FL_BORDER_BOX);
    color(FL_WHITE);
    selection_color(fl_rgb_color(0x00, 0x00, 0x80));
    when(FL_WHEN_CHANGED);
    // A field has no length limit (the toolkit's default is 32,767 bytes).
    maximum_size(INT_MAX);
}

void FltkEdit::SetCtl3D(bool ctl3D)
{
    ctl3D_ = ctl3D;
    // Both borders are two pixels or one on every side; FL_DOWN_BOX has the same insets as the classic sunken one.
    box(ctl3D_ ? FL_DOWN_BOX : FL_BORDER_BOX);
    redraw();
}

void FltkEdit::SetText(const std::string& text)
{
    value(text.c_str(), static_cast<int>(text.size()));
    layout_.Reset();
    NoteLength();
}

void FltkEdit::NoteLength()
{
    if (IsLong() || drawnLong_)
        redraw();
}

void FltkEdit::draw()
{
    if (IsLong()) {
        draw_box(box(), color());
        Fl_Boxtype b = box();
        DrawLongText(x() + Fl::box_dx(b), y() + Fl::box_dy(b), w() - Fl::box_dw(b), h() - Fl::box_dh(b));
        drawnLong_ = true;
    } else {
        if (drawnLong_) {
            // The toolkit repaints only from the first change; the whole field was painted here last time.
            damage(FL_DAMAGE_ALL);
            drawnLong_ = false;
        }
        Fl_Input::draw();
    }
    if (ctl3D_)
        Classic::DrawSunkenBorder(x(), y(), w(), h());
}

void FltkEdit::DrawLongText(int x, int y, int width, int height)
{
    fl_font(textfont(), textsize());
    const char* text = value();
    int length = size();
    // The text has just grown long: the view starts where the toolkit's own scrolling left it.
    if (!drawnLong_)
        layout_.StartFromScroll(text, length, xscroll());
    layout_.FollowCaret(text, length, position(), width, fl_height());
    int lineHeight = fl_height();
    int top = y + (height - lineHeight) / 2;
    int baseline = top + lineHeight - fl_descent();
    bool focused = Fl::focus() == this;
    int selectionStart = 0, selectionEnd = 0;
    if (focused || Fl::pushed() == this) {
        selectionStart = std::min(position(), mark());
        selectionEnd = std::max(position(), mark());
    }
    Fl_Color textColour = active_r() ? textcolor() : fl_inactive(textcolor());
    Fl_Color selectedColour = fl_contrast(textcolor(), selection_color());

    fl_push_clip(x, y, width, height);
    double pen = x + 1 - layout_.Shift();
    int caretX = -1;
    int offset = layout_.FirstShown();
    for (; offset < length && pen < x + width;) {
        if (offset == position())
            caretX = static_cast<int>(pen + 0.5);
        Glyph glyph = LongLineLayout::GlyphAt(text, length, offset);
        double advance = layout_.GlyphWidth(glyph);
        bool selected = offset >= selectionStart && offset < selectionEnd;
        if (selected) {
            fl_color(selection_color());
            fl_rectf(static_cast<int>(pen + 0.5), top,
                static_cast<int>(pen + advance + 0.5) - static_cast<int>(pen + 0.5), lineHeight);
        }
        fl_color(selected ? selectedColour : textColour);
        fl_draw(glyph.Shown, glyph.ShownLength, static_cast<float>(pen), static_cast<float>(baseline));
        pen += advance;
        offset += glyph.Length;
    }
    if (offset == position())
        caretX = static_cast<int>(pen + 0.5);
    if (focused && selectionStart == selectionEnd && caretX >= 0 && !readonly()) {
        fl_color(cursor_color());
        fl_rectf(caretX, top, 2, lineHeight);
    }
    fl_pop_clip();
}

AccessibleBounds FltkEdit::CharacterBox(int byteOffset)
{
    const char* text = value();
    int length = size();
    if (byteOffset < 0 || byteOffset >= length)
        return {};
    fl_font(textfont(), textsize());
    Fl_Boxtype b = box();
    int left = x() + Fl::box_dx(b) + 1;
    int lineHeight = fl_height();
    int top = y() + Fl::box_dy(b) + (h() - Fl::box_dh(b) - lineHeight) / 2;
    // The text scrolls sideways: a short one by the toolkit's scroll, a long one from its first character shown.
    double pen = 0;
    if (IsLong()) {
        int first = LongLineLayout::CharacterStart(text, length, layout_.FirstShown());
        pen = left - layout_.Shift()
            + (byteOffset >= first ? fl_width(text + first, byteOffset - first)
                                   : -fl_width(text + byteOffset, first - byteOffset));
    } else {
        pen = left - xscroll() + fl_width(text, byteOffset);
    }
    LongLineLayout::Glyph glyph = LongLineLayout::GlyphAt(text, length, byteOffset);
    int width = std::max(1, static_cast<int>(layout_.GlyphWidth(glyph) + 0.5));
    return { static_cast<int>(pen + 0.5), top, width, lineHeight };
}

int FltkEdit::OffsetAt(int eventX) const
{
    fl_font(textfont(), textsize());
    return layout_.OffsetAt(value(), size(), x() + Fl::box_dx(box()) + 1, eventX);
}

int FltkEdit::handle(int event)
{
    if (event == FL_KEYBOARD && peer_ && peer_->KeyForForm())
        return 1;
    switch (event) {
    case FL_PASTE: {
        // A single-line field takes pasted text up to its first line break, as the classic one-line edit does.
        const char* end = std::find_if(
            Fl::e_text, Fl::e_text + std::max(0, Fl::e_length), [](char c) { return c == '\n' || c == '\r'; });
        Fl::e_length = static_cast<int>(end - Fl::e_text);
        break;
    }
    case FL_FOCUS: {
        int handled = Fl_Input::handle(event);
        if (peer_)
            peer_->NotifyFocusEntered();
        return handled;
    }
    default:
        break;
    }
    if ((event == FL_KEYBOARD || event == FL_PASTE) && upperCase_ && Fl::e_length > 0) {
        // Rewrite the event's text before the field inserts it: typed and pasted letters become capitals.
        upperText_.assign(static_cast<std::size_t>(Fl::e_length) * 4 + 4, '\0');
        int length
            = fl_utf_toupper(reinterpret_cast<const unsigned char*>(Fl::e_text), Fl::e_length, upperText_.data());
        upperText_.resize(static_cast<std::size_t>(length));
        upperText_.push_back('\0');
        Fl::e_text = upperText_.data();
        Fl::e_length = length;
    }
    bool wasLong = IsLong();
    int handled = Fl_Input::handle(event);
    if (wasLong && IsLong() && (event == FL_PUSH || event == FL_DRAG) && Fl::event_button() == FL_LEFT_MOUSE) {
        // The toolkit places the caret from its own layout, which holds only the start of a long text.
        int offset = OffsetAt(Fl::event_x());
        bool extend = event == FL_DRAG || Fl::event_state(FL_SHIFT);
        position(offset, extend ? mark() : offset);
        redraw();
    }
    NoteLength();
    // The caret or the selection may have moved (keys, clicks, the selection on Tab).
    if (peer_ && peer_->Accessible())
        peer_->Accessible()->Object().NotifyCaretChanged();
    return handled;
}

FltkEditPeer::FltkEditPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkEdit)
{
    Edit().SetPeer(this);
    if (FltkAccessibleWidget* accessible = MakeAccessible(AccessibleRole::Entry)) {
        accessible->ReadText = [this] { return std::string(Edit().value(), static_cast<std::size_t>(Edit().size())); };
        // A client's text goes the way typed text goes: into the field, then to the component.
        accessible->WriteText = [this](const std::string& text) {
            Edit().SetText(text);
            Edit().do_callback();
        };
        accessible->ReadCaret = [this] {
            const char* text = Edit().value();
            int caret = FltkAccessibleWidget::CharacterOffset(text, Edit().position());
            int mark = FltkAccessibleWidget::CharacterOffset(text, Edit().mark());
            return AccessibleCaret { caret, std::min(caret, mark), std::max(caret, mark) };
        };
        accessible->WriteCaret = [this](int start, int end) {
            const char* text = Edit().value();
            int size = Edit().size();
            // The caret goes to the end of what is selected, as a selection by Shift and the arrows leaves it.
            Edit().position(
                FltkAccessibleWidget::ByteOffset(text, size, end), FltkAccessibleWidget::ByteOffset(text, size, start));
            Accessible()->Object().NotifyCaretChanged();
            return true;
        };
        accessible->ReadCharacterBounds = [this](int offset) {
            return Edit().CharacterBox(FltkAccessibleWidget::ByteOffset(Edit().value(), Edit().size(), offset));
        };
    }
}

void FltkEditPeer::SetText(const std::string& text)
{
    Edit().SetText(text);
    if (Accessible())
        Accessible()->Object().NotifyTextChanged();
}

void FltkEditPeer::SetFont(const TFont& font)
{
    font_ = font;
    Edit().textfont(Widgets().Fonts().Find(font.Name, font.Bold));
    Edit().textsize(font.Height);
    Edit().textcolor(Widgets().ToFlColor(font.Color));
    Edit().redraw();
    UpdateStyle();
}

void FltkEditPeer::UpdateStyle()
{
    if (Accessible())
        Accessible()->Style
            = FltkAccessibleWidget::StyleOf(font_.Name, font_.Height, font_.Bold, Edit().textcolor(), Edit().color());
}

void FltkEditPeer::SetColor(TColor color)
{
    Edit().color(Widgets().ToFlColor(color));
    Edit().redraw();
    UpdateStyle();
}

void FltkEditPeer::OnCallback()
{
    const char* text = Edit().value();
    Events().TextChangedByUser(std::string(text, static_cast<std::size_t>(Edit().size())));
    if (Accessible())
        Accessible()->Object().NotifyTextChanged();
}
