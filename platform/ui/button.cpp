#include "platform/ui/button.h"

#include "platform/ui/widgetset.h"

TButton::TButton(ControlOwner& owner)
    : TControl(owner, StaticClassName)
{
    SetBoundsRect({ 0, 0, 75, 25 });
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (buttonPeer_)
        buttonPeer_->SetCaption(caption_);
}

void TButton::Click()
{
    if (OnClick)
        OnClick();
}

std::unique_ptr<ControlPeer> TButton::MakePeer(WidgetSet& widgets, FormPeer& parent)
{
    auto peer = widgets.CreateButton(parent, *this, Place());
    buttonPeer_ = peer.get();
    return peer;
}

void TButton::ReplayState()
{
    buttonPeer_->SetCaption(caption_);
}

const PropertyTable<TControl>& TButton::Properties()
{
    static const PropertyTable<TControl> table {
        { "Caption", StringProperty<TButton>(&TButton::SetCaption) },
        { "OnClick", EventProperty<TButton>(&TButton::OnClick) },
    };
    return table;
}
