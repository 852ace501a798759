#include "platform/ui/fltk/fltk_label.h"

#include <FL/fl_draw.H>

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

FltkLabelPeer::FltkLabelPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkLabel)
{
    if (FltkAccessibleWidget* accessible = MakeAccessible(AccessibleRole::Label))
        accessible->ReadText = [this] { return Label().Text; };
}

void FltkLabelPeer::SetCaption(const std::string& text)
{
    Label().Text = text;
    Form().RedrawContent();
    // A label is named by its text.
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
}

void FltkLabelPeer::SetColor(TColor color)
{
    Label().color(Widgets().ToFlColor(color));
    Label().redraw();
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
