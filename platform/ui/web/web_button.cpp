#include "platform/ui/web/web_button.h"

#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

WebButtonPeer::WebButtonPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place)
    : WebControlPeer(widgets, "button", form, events, place)
{
}

void WebButtonPeer::SetCaption(const std::string& caption)
{
    zelta_web_set_text(Id(), caption.c_str());
}
