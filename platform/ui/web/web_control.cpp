#include "platform/ui/web/web_control.h"

#include "platform/ui/web/web_form.h"
#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

WebControlPeer::WebControlPeer(
    WebWidgetSet& widgets, const char* kind, WebFormPeer& form, ControlEvents& events, int place)
    : widgets_(widgets)
    , events_(events)
    , id_(zelta_web_create_control(kind, form.Id(), place))
{
    widgets_.AddTarget(id_, *this);
    widgets_.AddControl(*this, *this);
}

WebControlPeer::~WebControlPeer()
{
    widgets_.RemoveControl(*this);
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

void WebControlPeer::SetFont(const TFont& font)
{
    zelta_web_set_font(id_, font.Name.c_str(), font.Height, font.Bold ? 1 : 0, widgets_.ResolveColor(font.Color));
}

void WebControlPeer::SetFocus()
{
    zelta_web_set_focus(id_);
}

void WebControlPeer::ReturnFocus()
{
    zelta_web_return_focus(id_);
}

void WebControlPeer::SetAccessibleName(const std::string& name)
{
    zelta_web_set_accessible_name(id_, name.c_str());
}

void WebControlPeer::SetAccessibleDescription(const std::string& description)
{
    zelta_web_set_accessible_description(id_, description.c_str());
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
