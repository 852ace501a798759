#include "platform/ui/web/web_label.h"

#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

WebLabelPeer::WebLabelPeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place)
    : WebControlPeer(widgets, "label", form, events, place)
{
}

void WebLabelPeer::SetCaption(const std::string& caption)
{
    zelta_web_set_text(Id(), caption.c_str());
}

void WebLabelPeer::SetColor(TColor color)
{
    zelta_web_set_control_color(Id(), Widgets().ResolveColor(color));
}

void WebLabelPeer::SetAlignment(TAlignment alignment)
{
    zelta_web_set_alignment(Id(), static_cast<int>(alignment));
}

void WebLabelPeer::SetWordWrap(bool wordWrap)
{
    zelta_web_set_word_wrap(Id(), wordWrap ? 1 : 0);
}

void WebLabelPeer::SetTransparent(bool transparent)
{
    zelta_web_set_transparent(Id(), transparent ? 1 : 0);
}
