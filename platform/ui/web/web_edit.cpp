#include "platform/ui/web/web_edit.h"

#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

WebEditPeer::WebEditPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place)
    : WebControlPeer(widgets, "edit", form, events, place)
{
}

void WebEditPeer::SetText(const std::string& text)
{
    zelta_web_set_text(Id(), text.c_str());
}

void WebEditPeer::SetColor(TColor color)
{
    zelta_web_set_control_color(Id(), Widgets().ResolveColor(color));
}

void WebEditPeer::SetUpperCase(bool upperCase)
{
    zelta_web_set_upper_case(Id(), upperCase ? 1 : 0);
}

void WebEditPeer::SetCtl3D(bool ctl3D)
{
    zelta_web_set_ctl3d(Id(), ctl3D ? 1 : 0);
}
