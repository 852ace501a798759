#include "platform/ui/web/web_image.h"

#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

WebImagePeer::WebImagePeer(WebWidgetSet& widgets, WebFormPeer& form, ControlEvents& events, int place)
    : WebControlPeer(widgets, "image", form, events, place)
{
}

void WebImagePeer::SetPicture(const RgbImage* picture, bool centre)
{
    // The page copies the pixels.
    if (!picture)
        zelta_web_set_picture(Id(), nullptr, 0, 0, centre ? 1 : 0);
    else
        zelta_web_set_picture(Id(), picture->Rgb.data(), picture->Width, picture->Height, centre ? 1 : 0);
}
