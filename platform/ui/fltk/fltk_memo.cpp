#include "platform/ui/fltk/fltk_memo.h"

FltkMemo::FltkMemo()
    : Fl_Multiline_Input(0, 0, 185, 89)
{
    box(FL_BORDER_BOX);
    color(FL_WHITE);
    when(FL_WHEN_CHANGED);
}

int FltkMemo::handle(int event)
{
    int handled = Fl_Multiline_Input::handle(event);
    if (event == FL_FOCUS && handled && peer_)
        peer_->NotifyFocusEntered();
    return handled;
}

FltkMemoPeer::FltkMemoPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkMemo)
{
    Memo().SetPeer(this);
    if (FltkAccessibleWidget* accessible = MakeAccessible(AccessibleRole::Text))
        accessible->ReadText = [this] { return std::string(Memo().value(), static_cast<std::size_t>(Memo().size())); };
}

void FltkMemoPeer::SetText(const std::string& text)
{
    Memo().value(text.c_str(), static_cast<int>(text.size()));
    if (Accessible())
        Accessible()->Object().NotifyTextChanged();
}

void FltkMemoPeer::SetFont(const TFont& font)
{
    Memo().textfont(Widgets().Fonts().Find(font.Name, font.Bold));
    Memo().textsize(font.Height);
    Memo().textcolor(Widgets().ToFlColor(font.Color));
}

void FltkMemoPeer::SetColor(TColor color)
{
    Memo().color(Widgets().ToFlColor(color));
}

void FltkMemoPeer::OnCallback()
{
    Events().TextChangedByUser(std::string(Memo().value(), static_cast<std::size_t>(Memo().size())));
}
