#include "platform/ui/web/web_control.h"

#include "platform/ui/web/web_form.h"
#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

namespace {

const char* ElementKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
        return "button";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::Image:
        return "image";
    case ControlKind::Label:
        return "label";
    case ControlKind::Memo:
        return "memo";
    }
    return "label";
}

} // namespace

WebControlPeer::WebControlPeer(WebWidgetSet& widgets, ControlKind kind, WebFormPeer& form, ControlEvents& events)
    : widgets_(widgets)
    , events_(events)
    , id_(zelta_web_create_control(ElementKind(kind), form.Id()))
{
    widgets_.AddTarget(id_, *this);
}

WebControlPeer::~WebControlPeer()
{
    widgets_.RemoveTarget(id_);
    zelta_web_destroy_control(id_);
}

void WebControlPeer::SetBounds(const TRect& bounds)
{
    zelta_web_set_bounds(id_, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void WebControlPeer::SetVisible(bool visible)
{
    zelta_web_set_visible(id_, visible ? 1 : 0);
}

void WebControlPeer::SetEnabled(bool enabled)
{
    zelta_web_set_enabled(id_, enabled ? 1 : 0);
}

void WebControlPeer::SetText(const std::string& text)
{
    zelta_web_set_text(id_, text.c_str());
}

void WebControlPeer::SetFont(const TFont& font)
{
    zelta_web_set_font(id_, font.Name.c_str(), font.Height, font.Bold ? 1 : 0, widgets_.ResolveColor(font.Color));
}

void WebControlPeer::SetColor(TColor color)
{
    zelta_web_set_control_color(id_, widgets_.ResolveColor(color));
}

void WebControlPeer::SetAlignment(TAlignment alignment)
{
    zelta_web_set_alignment(id_, static_cast<int>(alignment));
}

void WebControlPeer::SetWordWrap(bool wordWrap)
{
    zelta_web_set_word_wrap(id_, wordWrap ? 1 : 0);
}

void WebControlPeer::SetTransparent(bool transparent)
{
    zelta_web_set_transparent(id_, transparent ? 1 : 0);
}

void WebControlPeer::SetUpperCase(bool upperCase)
{
    zelta_web_set_upper_case(id_, upperCase ? 1 : 0);
}

void WebControlPeer::SetCtl3D(bool ctl3D)
{
    zelta_web_set_ctl3d(id_, ctl3D ? 1 : 0);
}

void WebControlPeer::SetPicture(const RgbImage* picture, bool centre)
{
    if (!picture) {
        zelta_web_set_picture(id_, nullptr, 0, 0, centre ? 1 : 0);
        return;
    }
    zelta_web_set_picture(id_, picture->Rgb.data(), picture->Width, picture->Height, centre ? 1 : 0);
}

void WebControlPeer::SetFocus()
{
    zelta_web_set_focus(id_);
}

void WebControlPeer::OnEvent(WebEventType type, const std::int32_t*, const std::string& text)
{
    switch (type) {
    case WebEventType::Clicked:
        events_.Clicked();
        break;
    case WebEventType::TextChanged:
        events_.TextChangedByUser(text);
        break;
    case WebEventType::FocusEntered:
        events_.FocusEntered();
        break;
    default:
        break;
    }
}
