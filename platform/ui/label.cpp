#include "platform/ui/label.h"

#include "platform/ui/widgetset.h"

#include <algorithm>

TLabel::TLabel(ControlOwner& owner)
    : TControl(owner, StaticClassName)
    , color_(owner.Color())
{
    SetBoundsRect({ 0, 0, 65, 13 });
    SetTabStop(false);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (labelPeer_)
        labelPeer_->SetCaption(caption_);
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    if (labelPeer_)
        labelPeer_->SetAlignment(alignment_);
}

void TLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    if (labelPeer_)
        labelPeer_->SetWordWrap(wordWrap_);
    AdjustSize();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    if (labelPeer_)
        labelPeer_->SetTransparent(transparent_);
}

void TLabel::SetColor(TColor color)
{
    color_ = color;
    if (labelPeer_)
        labelPeer_->SetColor(color_);
}

void TLabel::Loaded()
{
    loaded_ = true;
    AdjustSize();
}

void TLabel::AdjustSize()
{
    // Sizes are settled once the window is created and scaled; before that the description's values stand.
    if (!autoSize_ || !loaded_)
        return;
    TRect extent = Owner().Widgets().MeasureText(ScreenFont(), caption_, wordWrap_ ? Width() : 0);
    int height = std::max(extent.Height, Owner().Widgets().TextHeight(ScreenFont()));
    SetBoundsRect({ Left(), Top(), wordWrap_ ? Width() : extent.Width, height });
}

std::unique_ptr<ControlPeer> TLabel::MakePeer(WidgetSet& widgets, FormPeer& parent)
{
    auto peer = widgets.CreateLabel(parent, *this, Place());
    labelPeer_ = peer.get();
    return peer;
}

void TLabel::ReplayState()
{
    labelPeer_->SetColor(color_);
    labelPeer_->SetAlignment(alignment_);
    labelPeer_->SetWordWrap(wordWrap_);
    labelPeer_->SetTransparent(transparent_);
    labelPeer_->SetCaption(caption_);
}

const PropertyTable<TControl>& TLabel::Properties()
{
    static const PropertyTable<TControl> table {
        { "Caption", StringProperty<TLabel>(&TLabel::SetCaption) },
        { "AutoSize", BooleanProperty<TLabel>(&TLabel::SetAutoSize) },
        { "Alignment",
            EnumProperty<TLabel, TAlignment>(&TLabel::SetAlignment,
                { { "taLeftJustify", TAlignment::taLeftJustify }, { "taRightJustify", TAlignment::taRightJustify },
                    { "taCenter", TAlignment::taCenter } }) },
        { "WordWrap", BooleanProperty<TLabel>(&TLabel::SetWordWrap) },
        { "Transparent", BooleanProperty<TLabel>(&TLabel::SetTransparent) },
        { "Color", ColorProperty<TLabel>(&TLabel::SetColor) },
    };
    return table;
}
