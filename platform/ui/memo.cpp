#include "platform/ui/memo.h"

#include "platform/ui/class_registry.h"

TMemo::TMemo(ControlOwner& owner)
    : TControl(owner, ControlKind::Memo)
{
    SetBoundsRect({ 0, 0, 185, 89 });
}

void TMemo::SetLines(const TStrings& lines)
{
    lines_ = lines;
    if (HasPeer())
        Peer()->SetText(lines_.Text());
}

void TMemo::SetColor(TColor color)
{
    color_ = color;
    if (HasPeer())
        Peer()->SetColor(color_);
}

void TMemo::TextChangedByUser(const std::string& text)
{
    // The peer reports the whole text; lines end with LF or CR LF.
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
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

void TMemo::ReplayState(ControlPeer& peer)
{
    peer.SetColor(color_);
    peer.SetText(lines_.Text());
}

REGISTER_CONTROL(TMemo,
    {
        { "Lines.Strings",
            [](TControl& control, const DescriptionValue& value, const PropertyContext& context) {
                TStrings lines;
                lines.Assign(StringListValue(value, context));
                static_cast<TMemo&>(control).SetLines(lines);
            } },
        { "Color", ColorProperty<TMemo>(&TMemo::SetColor) },
    });
