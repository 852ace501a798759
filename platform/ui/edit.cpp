#include "platform/ui/edit.h"

#include "platform/ui/class_registry.h"

TEdit::TEdit(ControlOwner& owner)
    : TControl(owner, ControlKind::Edit)
{
    SetBoundsRect({ 0, 0, 121, 21 });
}

void TEdit::SetText(const std::string& text)
{
    text_ = text;
    if (HasPeer())
        Peer()->SetText(text_);
}

void TEdit::SetCharCase(TEditCharCase charCase)
{
    charCase_ = charCase;
    if (HasPeer())
        Peer()->SetUpperCase(charCase_ == TEditCharCase::ecUpperCase);
}

void TEdit::SetCtl3D(bool ctl3D)
{
    ctl3D_ = ctl3D;
    if (HasPeer())
        Peer()->SetCtl3D(ctl3D_);
}

void TEdit::SetColor(TColor color)
{
    color_ = color;
    if (HasPeer())
        Peer()->SetColor(color_);
}

void TEdit::Loaded()
{
    if (autoSize_)
        SetHeight(Owner().Widgets().TextHeight(ScreenFont()) + 6);
}

void TEdit::ReplayState(ControlPeer& peer)
{
    peer.SetColor(color_);
    peer.SetCtl3D(ctl3D_);
    peer.SetUpperCase(charCase_ == TEditCharCase::ecUpperCase);
    peer.SetText(text_);
}

REGISTER_CONTROL(TEdit,
    {
        { "Text", StringProperty<TEdit>(&TEdit::SetText) },
        { "CharCase",
            EnumProperty<TEdit, TEditCharCase>(&TEdit::SetCharCase,
                { { "ecNormal", TEditCharCase::ecNormal }, { "ecUpperCase", TEditCharCase::ecUpperCase } }) },
        { "Ctl3D", BooleanProperty<TEdit>(&TEdit::SetCtl3D) },
        { "Color", ColorProperty<TEdit>(&TEdit::SetColor) },
        { "AutoSize", BooleanProperty<TEdit>(&TEdit::SetAutoSize) },
    });
