#include "platform/ui/edit.h"

#include "platform/ui/widgetset.h"

TEdit::TEdit(ControlOwner& owner)
    : TControl(owner, StaticClassName)
{
    SetBoundsRect({ 0, 0, 121, 21 });
}

void TEdit::SetText(const std::string& text)
{
    text_ = text;
    if (editPeer_)
        editPeer_->SetText(text_);
}

void TEdit::SetCharCase(TEditCharCase charCase)
{
    charCase_ = charCase;
    if (editPeer_)
        editPeer_->SetUpperCase(charCase_ == TEditCharCase::ecUpperCase);
}

void TEdit::SetCtl3D(bool ctl3D)
{
    ctl3D_ = ctl3D;
    if (editPeer_)
        editPeer_->SetCtl3D(ctl3D_);
}

void TEdit::SetColor(TColor color)
{
    color_ = color;
    if (editPeer_)
        editPeer_->SetColor(color_);
}

void TEdit::Loaded()
{
    if (autoSize_)
        SetHeight(Owner().Widgets().TextHeight(ScreenFont()) + 6);
}

std::unique_ptr<ControlPeer> TEdit::MakePeer(WidgetSet& widgets, FormPeer& parent)
{
    auto peer = widgets.CreateEdit(parent, *this, Place());
    editPeer_ = peer.get();
    return peer;
}

void TEdit::ReplayState()
{
    editPeer_->SetColor(color_);
    editPeer_->SetCtl3D(ctl3D_);
    editPeer_->SetUpperCase(charCase_ == TEditCharCase::ecUpperCase);
    editPeer_->SetText(text_);
}

const PropertyTable<TControl>& TEdit::Properties()
{
    static const PropertyTable<TControl> table {
        { "Text", StringProperty<TEdit>(&TEdit::SetText) },
        { "CharCase",
            EnumProperty<TEdit, TEditCharCase>(&TEdit::SetCharCase,
                { { "ecNormal", TEditCharCase::ecNormal }, { "ecUpperCase", TEditCharCase::ecUpperCase } }) },
        { "Ctl3D", BooleanProperty<TEdit>(&TEdit::SetCtl3D) },
        { "Color", ColorProperty<TEdit>(&TEdit::SetColor) },
        { "AutoSize", BooleanProperty<TEdit>(&TEdit::SetAutoSize) },
    };
    return table;
}
