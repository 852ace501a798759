#include "platform/ui/control.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/widgetset.h"

TControl::TControl(ControlOwner& owner, const char* className)
    : className_(className)
    , owner_(owner)
    , font_(owner.Font())
{
}

TControl::~TControl() = default;

void TControl::SetLeft(int left)
{
    SetBoundsRect({ left, bounds_.Top, bounds_.Width, bounds_.Height });
}
void TControl::SetTop(int top)
{
    SetBoundsRect({ bounds_.Left, top, bounds_.Width, bounds_.Height });
}
void TControl::SetWidth(int width)
{
    SetBoundsRect({ bounds_.Left, bounds_.Top, width, bounds_.Height });
}
void TControl::SetHeight(int height)
{
    SetBoundsRect({ bounds_.Left, bounds_.Top, bounds_.Width, height });
}

void TControl::SetBoundsRect(const TRect& bounds)
{
    bounds_ = bounds;
    if (peer_)
        peer_->SetBounds(bounds_);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    if (peerLater_) {
        if (visible_)
            EnsurePeer();
        return;
    }
    if (peer_)
        peer_->SetVisible(visible_);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (peer_)
        peer_->SetEnabled(enabled_);
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    if (peer_)
        peer_->SetFont(ScreenFont());
}

void TControl::SetFocus()
{
    if (!peer_)
        throw Exception("Cannot focus " + name_ + ": the control has no window yet");
    peer_->SetFocus();
    owner_.SetActiveControl(this);
}

void TControl::ReturnFocus()
{
    if (!peer_)
        throw Exception("Cannot focus " + name_ + ": the control has no window yet");
    peer_->ReturnFocus();
    owner_.SetActiveControl(this);
}

bool TControl::Focused() const
{
    return owner_.ActiveControl() == this;
}

void TControl::FocusEntered()
{
    owner_.SetActiveControl(this);
}

TFont TControl::ScreenFont() const
{
    TFont screen = font_;
    screen.Height = owner_.Widgets().ScreenFontHeight(font_);
    return screen;
}

void TControl::CreatePeer()
{
    peer_ = MakePeer(owner_.Widgets(), owner_.Peer());
    peer_->SetFont(ScreenFont());
    peer_->SetBounds(bounds_);
    peer_->SetEnabled(enabled_);
    ReplayState();
    if (!accessibleName_.empty())
        peer_->SetAccessibleName(accessibleName_);
    if (!accessibleDescription_.empty())
        peer_->SetAccessibleDescription(accessibleDescription_);
    peer_->SetVisible(visible_);
}

void TControl::EnsurePeer()
{
    if (!peerLater_)
        return;
    peerLater_ = false;
    CreatePeer();
}

void TControl::SetAccessibleName(const std::string& name)
{
    accessibleName_ = name;
    if (peer_)
        peer_->SetAccessibleName(accessibleName_);
}

void TControl::SetAccessibleDescription(const std::string& description)
{
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = description;
    if (peer_)
        peer_->SetAccessibleDescription(accessibleDescription_);
}

int ScaleValue(int value, int numerator, int denominator)
{
    long long scaled = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / denominator : (scaled - half) / denominator);
}

void TControl::ScaleBy(int numerator, int denominator)
{
    SetBoundsRect({ ScaleValue(bounds_.Left, numerator, denominator), ScaleValue(bounds_.Top, numerator, denominator),
        ScaleValue(bounds_.Width, numerator, denominator), ScaleValue(bounds_.Height, numerator, denominator) });
}
