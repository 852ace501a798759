#include "platform/ui/fltk/fltk_memo.h"

#include <algorithm>

FltkMemo::FltkMemo()
    : Fl_Multiline_Input(0, 0, 185, 89)
{
    box(FL_BORDER_BOX);
    color(FL_WHITE);
    when(FL_WHEN_CHANGED);
}

int FltkMemo::handle(int event)
{
    if (event == FL_KEYBOARD && peer_ && peer_->KeyForForm())
        return 1;
    int handled = Fl_Multiline_Input::handle(event);
    if (event == FL_FOCUS && handled && peer_)
        peer_->NotifyFocusEntered();
    if (peer_ && peer_->Accessible())
        peer_->Accessible()->Object().NotifyCaretChanged();
    return handled;
}

FltkMemoPeer::FltkMemoPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events)
    : FltkControlPeer(widgets, form, events, new FltkMemo)
{
    Memo().SetPeer(this);
    if (FltkAccessibleWidget* accessible = MakeAccessible(AccessibleRole::Text)) {
        accessible->ReadText = [this] { return std::string(Memo().value(), static_cast<std::size_t>(Memo().size())); };
        accessible->ReadCaret = [this] {
            const char* text = Memo().value();
            int caret = FltkAccessibleWidget::CharacterOffset(text, Memo().position());
            int mark = FltkAccessibleWidget::CharacterOffset(text, Memo().mark());
            return AccessibleCaret { caret, std::min(caret, mark), std::max(caret, mark) };
        };
        accessible->WriteCaret = [this](int start, int end) {
            const char* text = Memo().value();
            int size = Memo().size();
            Memo().position(
                FltkAccessibleWidget::ByteOffset(text, size, end), FltkAccessibleWidget::ByteOffset(text, size, start));
            Accessible()->Object().NotifyCaretChanged();
            return true;
        };
    }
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
    font_ = font;
    if (Accessible())
        Accessible()->Style
            = FltkAccessibleWidget::StyleOf(font_.Name, font_.Height, font_.Bold, Memo().textcolor(), Memo().color());
}

void FltkMemoPeer::SetColor(TColor color)
{
    Memo().color(Widgets().ToFlColor(color));
    if (Accessible())
        Accessible()->Style
            = FltkAccessibleWidget::StyleOf(font_.Name, font_.Height, font_.Bold, Memo().textcolor(), Memo().color());
}

void FltkMemoPeer::OnCallback()
{
    Events().TextChangedByUser(std::string(Memo().value(), static_cast<std::size_t>(Memo().size())));
}
