#include "platform/ui/memo.h"

#include "platform/ui/widgetset.h"

TMemo::TMemo(ControlOwner& owner)
    : TControl(owner, StaticClassName)
{
    SetBoundsRect({ 0, 0, 185, 89 });
}

void TMemo::SetLines(const TStrings& lines)
{
    lines_ = lines;
    if (memoPeer_)
        memoPeer_->SetText(lines_.Text());
}

void TMemo::SetColor(TColor color)
{
    color_ = color;
    if (memoPeer_)
        memoPeer_->SetColor(color_);
}

void TMemo::TextChangedByUser(const std::string& text)
{
    // The peer reports the whole text; lines end with LF.
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    lines_.Assign(std::move(lines));
}

std::unique_ptr<ControlPeer> TMemo::MakePeer(WidgetSet& widgets, FormPeer& parent)
{
    auto peer = widgets.CreateMemo(parent, *this, Place());
    memoPeer_ = peer.get();
    return peer;
}

void TMemo::ReplayState()
{
    memoPeer_->SetColor(color_);
    memoPeer_->SetText(lines_.Text());
}

const PropertyTable<TControl>& TMemo::Properties()
{
    static const PropertyTable<TControl> table {
        { "Lines.Strings",
            [](TControl& control, const DescriptionValue& value, const PropertyContext& context) {
                TStrings lines;
                lines.Assign(StringListValue(value, context));
                static_cast<TMemo&>(control).SetLines(lines);
            } },
        { "Color", ColorProperty<TMemo>(&TMemo::SetColor) },
    };
    return table;
}
