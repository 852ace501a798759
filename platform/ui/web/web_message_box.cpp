#include "platform/ui/web/web_message_box.h"

#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

WebMessageBox::WebMessageBox(WebWidgetSet& widgets, MessageBoxKind kind, const std::string& text)
    : widgets_(widgets)
{
    id_ = zelta_web_show_box(widgets_.Title().c_str(), text.c_str(), kind == MessageBoxKind::Error ? 1 : 0);
    widgets_.AddTarget(id_, *this);
}

WebMessageBox::~WebMessageBox()
{
    widgets_.RemoveTarget(id_);
    zelta_web_close_box(id_);
}

void WebMessageBox::Run()
{
    while (!dismissed_ && !widgets_.QuitRequested())
        widgets_.WaitAndDispatchOne();
}

void WebMessageBox::OnEvent(WebEventType type, const std::int32_t*, const std::string&)
{
    if (type == WebEventType::BoxDismissed)
        dismissed_ = true;
}
