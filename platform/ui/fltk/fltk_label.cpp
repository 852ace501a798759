#include "platform/ui/fltk/fltk_label.h"

#include <FL/fl_draw.H>
#include <algorithm>

FltkLabel::FltkLabel()
    : Fl_Widget(0, 0, 65, 13)
{
    box(FL_NO_BOX);
    clear_visible_focus();
}

void FltkLabel::draw()
{
    if (!Transparent) {
        fl_color(color());
        fl_rectf(x(), y(), w(), h());
    }
    Fl_Align align = FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
    if (Alignment == TAlignment::taLeftJustify)
        align |= FL_ALIGN_LEFT;
    else if (Alignment == TAlignment::taRightJustify)
        align |= FL_ALIGN_RIGHT;
    if (WordWrap)
        align |= FL_ALIGN_WRAP;
    fl_font(Font, Size);
    fl_color(active_r() ? TextColor : fl_inactive(TextColor));
    fl_draw(Text.c_str(), x(), y(), w(), h(), align, nullptr, 0);
}

AccessibleBounds FltkLabel::CharacterBox(int byteOffset) const
{
    const std::string& lines = Text;
    if (byteOffset < 0 || byteOffset >= static_cast<int>(lines.size())
        || lines[static_cast<std::size_t>(byteOffset)] == '\n')
        return {};
    fl_font(Font, Size);
    std::size_t lineStart = lines.rfind('\n', static_cast<std::size_t>(byteOffset));
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    std::size_t lineEnd = lines.find('\n', lineStart);
    if (lineEnd == std::string::npos)
        lineEnd = lines.size();
    int line = static_cast<int>(std::count(lines.begin(), lines.begin() + static_cast<long>(lineStart), '\n'));
    const char* text = lines.c_str() + lineStart;
    double lineWidth = fl_width(text, static_cast<int>(lineEnd - lineStart));
    double left = x();
    if (Alignment == TAlignment::taCenter)
        left += (w() - lineWidth) / 2;
    else if (Alignment == TAlignment::taRightJustify)
        left += w() - lineWidth;
    int before = byteOffset - static_cast<int>(lineStart);
    int length = 1;
    while (byteOffset + length < static_cast<int>(lineEnd)
        && (static_cast<unsigned char>(lines[static_cast<std::size_t>(byteOffset + length)]) & 0xC0) == 0x80)
        ++length;
    double pen = left + fl_width(text, before);
    int width = std::max(1, static_cast<int>(fl_width(text + before, length) + 0.5));
    return { static_cast<int>(pen + 0.5), y() + line * fl_height(), width, fl_height() };
}

FltkLabelPeer::FltkLabelPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkLabel)
{
}

void FltkLabelPeer::UpdateAccessible()
{
    if (!Widgets().Accessibility())
        return;
    if (Label().Text.empty()) {
        DropAccessible();
        return;
    }
    if (!Accessible()) {
        FltkAccessibleWidget* accessible = MakeAccessible(AccessibleRole::Label);
        accessible->ReadText = [this] { return Label().Text; };
        accessible->ReadCharacterBounds = [this](int offset) {
            std::string text = Label().Text;
            return Label().CharacterBox(
                FltkAccessibleWidget::ByteOffset(text.c_str(), static_cast<int>(text.size()), offset));
        };
    }
    Accessible()->Style
        = FltkAccessibleWidget::StyleOf(font_.Name, font_.Height, font_.Bold, Label().TextColor, Label().color());
}

void FltkLabelPeer::SetCaption(const std::string& text)
{
    Label().Text = text;
    Form().RedrawContent();
    // A label is named by its text.
    UpdateAccessible();
    if (Accessible()) {
        Accessible()->Object().SetName(Label().Text);
        Accessible()->Object().NotifyTextChanged();
    }
}

void FltkLabelPeer::SetFont(const TFont& font)
{
    Label().Font = Widgets().Fonts().Find(font.Name, font.Bold);
    Label().Size = font.Height;
    Label().TextColor = Widgets().ToFlColor(font.Color);
    Label().redraw();
    font_ = font;
    UpdateAccessible();
}

void FltkLabelPeer::SetColor(TColor color)
{
    Label().color(Widgets().ToFlColor(color));
    Label().redraw();
    UpdateAccessible();
}

void FltkLabelPeer::SetAlignment(TAlignment alignment)
{
    Label().Alignment = alignment;
    Label().redraw();
}

void FltkLabelPeer::SetWordWrap(bool wordWrap)
{
    Label().WordWrap = wordWrap;
    Label().redraw();
}

void FltkLabelPeer::SetTransparent(bool transparent)
{
    Label().Transparent = transparent;
    Form().RedrawContent();
}
