#include "platform/ui/form.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/same_name.h"

#include <algorithm>

TForm::TForm(WidgetSet& widgets)
    : widgets_(widgets)
{
}

TForm::~TForm()
{
    // Control peers live inside the window's peer: they go first.
    activeControl_ = nullptr;
    controls_.clear();
    peer_.reset();
}

FormPeer& TForm::Peer() const
{
    if (!peer_)
        throw Exception("The window " + name_ + " has not been created");
    return *peer_;
}

void TForm::CreatePeer()
{
    // Positions and sizes are laid out for a 13-pixel text height of the window's font.
    TFont screenFont = font_;
    screenFont.Height = widgets_.ScreenFontHeight(font_);
    int textHeight = widgets_.TextHeight(screenFont);
    if (textHeight != 13)
        ScaleBy(textHeight, 13);

    peer_ = widgets_.CreateForm(*this);
    peer_->SetCaption(caption_);
    ApplyBorder();
    peer_->SetColor(color_);
    peer_->SetClientSize(clientWidth_, clientHeight_);
    ApplyOuterSize();
    peer_->SetClientPosition(left_, top_);
    peer_->SetStayOnTop(formStyle_ == TFormStyle::fsStayOnTop && !stayOnTopSuspended_);
    for (auto& control : controls_)
        control->Loaded();
    bool picturesLate = widgets_.BuildsHiddenPicturesLate();
    for (auto& control : controls_) {
        if (picturesLate && !control->Visible() && control->PeerCanWait())
            control->CreatePeerLater();
        else
            control->CreatePeer();
    }
    UpdateScrollRange();

    if (OnCreate)
        OnCreate();
}

void TForm::EnsurePeer()
{
    if (!peerLater_)
        return;
    peerLater_ = false;
    CreatePeer();
}

void TForm::BuildPutOff()
{
    EnsurePeer();
    for (auto& control : controls_)
        control->EnsurePeer();
}

void TForm::ScaleBy(int numerator, int denominator)
{
    clientWidth_ = ScaleValue(clientWidth_, numerator, denominator);
    clientHeight_ = ScaleValue(clientHeight_, numerator, denominator);
    outerWidth_ = ScaleValue(outerWidth_, numerator, denominator);
    outerHeight_ = ScaleValue(outerHeight_, numerator, denominator);
    for (auto& control : controls_)
        control->ScaleBy(numerator, denominator);
}

std::vector<TControl*> TForm::TabOrderControls() const
{
    std::vector<TControl*> order;
    for (auto& control : controls_)
        if (control->InTabOrder())
            order.push_back(control.get());
    std::stable_sort(order.begin(), order.end(), [](TControl* a, TControl* b) {
        auto key = [](TControl* c) { return c->TabOrder() < 0 ? 1 << 30 : c->TabOrder(); };
        return key(a) < key(b);
    });
    return order;
}

bool TForm::MoveFocus(bool backwards)
{
    std::vector<TControl*> order = TabOrderControls();
    const auto count = static_cast<int>(order.size());
    auto current = std::find(order.begin(), order.end(), activeControl_);
    const int start = current == order.end() ? (backwards ? 0 : -1) : static_cast<int>(current - order.begin());
    for (int step = 1; step <= count; ++step) {
        TControl* control
            = order[static_cast<std::size_t>(((start + (backwards ? -step : step)) % count + count) % count)];
        if (control->Visible() && control->Enabled()) {
            control->SetFocus();
            return true;
        }
    }
    return false;
}

bool TForm::RestoreFocus()
{
    if (activeControl_ && activeControl_->InTabOrder() && activeControl_->Visible() && activeControl_->Enabled()) {
        activeControl_->ReturnFocus();
        return true;
    }
    for (TControl* control : TabOrderControls())
        if (control->Visible() && control->Enabled()) {
            control->SetFocus();
            return true;
        }
    return false;
}

// The rules of the keys, for every backend. Tab and Esc are always the window's: Tab walks the tab order and never
// leaves the window (where no control can take the focus it does nothing), Esc does nothing (no window of this layer
// has a Cancel button, and Esc never closes one). Enter is the window's unless the focused control keeps it (a
// memo's line break): it presses a focused button (with Shift it does nothing) and does nothing in a one-line field.
// The arrows move the focus along the tab order from a button; in a text control they move the caret.
bool TForm::KeyWanted(TNavigationKey key, bool /*shift*/)
{
    switch (key) {
    case TNavigationKey::Tab:
    case TNavigationKey::Escape:
        return true;
    case TNavigationKey::Enter:
        return activeControl_ && !activeControl_->WantReturns();
    case TNavigationKey::Left:
    case TNavigationKey::Up:
    case TNavigationKey::Right:
    case TNavigationKey::Down:
        return activeControl_ && activeControl_->IsPushButton();
    }
    return false;
}

void TForm::KeyPressed(TNavigationKey key, bool shift)
{
    if (!KeyWanted(key, shift))
        return;
    switch (key) {
    case TNavigationKey::Tab:
        MoveFocus(shift);
        break;
    case TNavigationKey::Enter:
        if (activeControl_->IsPushButton() && !shift)
            activeControl_->Press();
        break;
    case TNavigationKey::Escape:
        break;
    case TNavigationKey::Left:
    case TNavigationKey::Up:
    case TNavigationKey::Right:
    case TNavigationKey::Down:
        MoveFocus(key == TNavigationKey::Left || key == TNavigationKey::Up);
        break;
    }
}

void TForm::Activated()
{
    active_ = true;
    if (OnActivate)
        OnActivate();
    RestoreFocus();
}

void TForm::Deactivated()
{
    active_ = false;
    if (OnDeactivate)
        OnDeactivate();
}

bool TForm::FocusWanted()
{
    return RestoreFocus();
}

void TForm::UpdateScrollRange()
{
    if (!peer_)
        return;
    if (!autoScroll_) {
        peer_->SetScrollRange(0, 0);
        return;
    }
    int right = 0;
    int bottom = 0;
    for (auto& control : controls_) {
        if (!control->Visible())
            continue;
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    peer_->SetScrollRange(right, bottom);
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (peer_)
        peer_->SetCaption(caption_);
}

void TForm::SetClientWidth(int width)
{
    clientWidth_ = width;
    if (peer_)
        peer_->SetClientSize(clientWidth_, clientHeight_);
}

void TForm::SetClientHeight(int height)
{
    clientHeight_ = height;
    if (peer_)
        peer_->SetClientSize(clientWidth_, clientHeight_);
}

void TForm::SetWidth(int width)
{
    outerWidth_ = width;
    ApplyOuterSize();
}

void TForm::SetHeight(int height)
{
    outerHeight_ = height;
    ApplyOuterSize();
}

void TForm::ApplyOuterSize()
{
    if (!peer_ || (outerWidth_ <= 0 && outerHeight_ <= 0))
        return;
    int width = outerWidth_ > 0 ? outerWidth_ : Width();
    int height = outerHeight_ > 0 ? outerHeight_ : Height();
    TRect client = peer_->SetOuterSize(width, height);
    frameWidth_ = width - client.Width;
    frameHeight_ = height - client.Height;
    clientWidth_ = client.Width;
    clientHeight_ = client.Height;
}

void TForm::SetLeft(int left)
{
    left_ = left;
    if (peer_)
        peer_->SetClientPosition(left_, top_);
}

void TForm::SetTop(int top)
{
    top_ = top;
    if (peer_)
        peer_->SetClientPosition(left_, top_);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyBorder();
}

void TForm::SetBorderIcons(const TBorderIcons& icons)
{
    borderIcons_ = icons;
    ApplyBorder();
}

void TForm::ApplyBorder()
{
    if (peer_)
        peer_->SetBorder(borderStyle_, WindowBoxesOf(borderStyle_, borderIcons_));
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    if (peer_)
        peer_->SetStayOnTop(formStyle_ == TFormStyle::fsStayOnTop && !stayOnTopSuspended_);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    if (peer_)
        peer_->SetColor(color_);
}

void TForm::SetAutoScroll(bool autoScroll)
{
    autoScroll_ = autoScroll;
    UpdateScrollRange();
}

void TForm::SetStayOnTopSuspended(bool suspended)
{
    stayOnTopSuspended_ = suspended;
    if (peer_ && formStyle_ == TFormStyle::fsStayOnTop)
        peer_->SetStayOnTop(!suspended);
}

void TForm::Show()
{
    EnsurePeer();
    if (visible_) {
        BringToFront();
        return;
    }
    if (!shownBefore_ && position_ == TPosition::poScreenCenter)
        Peer().CentreOnScreen();
    shownBefore_ = true;
    visible_ = true;
    Peer().Show();
}

void TForm::Hide()
{
    if (!visible_)
        return;
    visible_ = false;
    Peer().Hide();
}

void TForm::Close()
{
    if (OnEndProgram)
        OnEndProgram();
    else
        Hide();
}

void TForm::BringToFront()
{
    if (visible_)
        Peer().BringToFront();
}

TControl* TForm::FindComponent(std::string_view name) const
{
    for (auto& control : controls_)
        if (SameName(control->Name(), name))
            return control.get();
    return nullptr;
}

TControl& TForm::AddControl(std::unique_ptr<TControl> control)
{
    control->SetPlace(static_cast<int>(controls_.size()));
    controls_.push_back(std::move(control));
    return *controls_.back();
}

void TForm::BoundsChanged(const TRect& clientOnScreen)
{
    left_ = clientOnScreen.Left;
    top_ = clientOnScreen.Top;
    clientWidth_ = clientOnScreen.Width;
    clientHeight_ = clientOnScreen.Height;
}

const PropertyTable<TForm>& TForm::Properties()
{
    static const PropertyTable<TForm> table = [] {
        PropertyTable<TForm> properties {
            { "Caption", StringProperty<TForm>(&TForm::SetCaption) },
            { "ClientWidth", IntegerProperty<TForm>(&TForm::SetClientWidth) },
            { "ClientHeight", IntegerProperty<TForm>(&TForm::SetClientHeight) },
            { "Width", IntegerProperty<TForm>(&TForm::SetWidth) },
            { "Height", IntegerProperty<TForm>(&TForm::SetHeight) },
            { "Left", IntegerProperty<TForm>(&TForm::SetLeft) },
            { "Top", IntegerProperty<TForm>(&TForm::SetTop) },
            { "BorderStyle",
                EnumProperty<TForm, TFormBorderStyle>(&TForm::SetBorderStyle,
                    { { "bsNone", TFormBorderStyle::bsNone }, { "bsSingle", TFormBorderStyle::bsSingle },
                        { "bsSizeable", TFormBorderStyle::bsSizeable }, { "bsDialog", TFormBorderStyle::bsDialog },
                        { "bsToolWindow", TFormBorderStyle::bsToolWindow },
                        { "bsSizeToolWin", TFormBorderStyle::bsSizeToolWin } }) },
            { "BorderIcons",
                [](TForm& form, const DescriptionValue& value, const PropertyContext& context) {
                    TBorderIcons icons { false, false, false, false };
                    for (const std::string& item : SetValue(value, context)) {
                        if (SameName(item, "biSystemMenu"))
                            icons.biSystemMenu = true;
                        else if (SameName(item, "biMinimize"))
                            icons.biMinimize = true;
                        else if (SameName(item, "biMaximize"))
                            icons.biMaximize = true;
                        else if (SameName(item, "biHelp"))
                            icons.biHelp = true;
                        else
                            context.Fail("unknown border icon " + item);
                    }
                    form.SetBorderIcons(icons);
                } },
            { "FormStyle",
                EnumProperty<TForm, TFormStyle>(&TForm::SetFormStyle,
                    { { "fsNormal", TFormStyle::fsNormal }, { "fsStayOnTop", TFormStyle::fsStayOnTop } }) },
            { "Position",
                EnumProperty<TForm, TPosition>(&TForm::SetPosition,
                    { { "poDesigned", TPosition::poDesigned }, { "poScreenCenter", TPosition::poScreenCenter } }) },
            { "Color", ColorProperty<TForm>(&TForm::SetColor) },
            { "AutoScroll", BooleanProperty<TForm>(&TForm::SetAutoScroll) },
            { "OnCreate", EventProperty<TForm>(&TForm::OnCreate) },
        };
        AddFontProperties(properties);
        return properties;
    }();
    return table;
}
