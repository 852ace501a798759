#include "platform/ui/web/web_memo.h"

#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

WebMemoPeer::WebMemoPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place)
    : WebControlPeer(widgets, "memo", form, events, place)
{
}

void WebMemoPeer::SetText(const std::string& text)
{
    zelta_web_set_text(Id(), text.c_str());
}

void WebMemoPeer::SetColor(TColor color)
{
    zelta_web_set_control_color(Id(), Widgets().ResolveColor(color));
}
