#include "platform/ui/button.h"

#include "platform/ui/class_registry.h"

TButton::TButton(ControlOwner& owner)
    : TControl(owner, ControlKind::Button)
{
    SetBoundsRect({ 0, 0, 75, 25 });
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (HasPeer())
        Peer()->SetText(caption_);
}

void TButton::Click()
{
    if (OnClick)
        OnClick();
}

void TButton::ReplayState(ControlPeer& peer)
{
    peer.SetText(caption_);
}

REGISTER_CONTROL(TButton,
    {
        { "Caption", StringProperty<TButton>(&TButton::SetCaption) },
        { "OnClick", EventProperty<TButton>(&TButton::OnClick) },
    });
