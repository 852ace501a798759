#include "platform/ui/web/web_form.h"

#include "platform/ui/web/web_page.h"
#include "platform/ui/web/web_widgetset.h"

#include <emscripten.h>

namespace {

// The page numbers the keys as TNavigationKey (Tab to Down).
bool IsNavigationKey(int key)
{
    return key >= static_cast<int>(TNavigationKey::Tab) && key <= static_cast<int>(TNavigationKey::Down);
}

} // namespace

// Asked by the page inside its keydown event, which must decide there whether the element keeps the key: whether
// the window's form takes it (1) or leaves it to the element (0). The form's answer runs no handler; the key itself
// comes to the form later, as an event of the queue.
extern "C" EMSCRIPTEN_KEEPALIVE int zelta_web_key_wanted(WebFormPeer* peer, int key, int shift)
{
    return IsNavigationKey(key) && peer->KeyWanted(static_cast<TNavigationKey>(key), shift != 0) ? 1 : 0;
}

// Asked by the page when a window that is active already takes the keyboard focus back (a box closed over it, Tab
// from outside every window): the form gives it to its control at once, before the program goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void zelta_web_focus_wanted(WebFormPeer* peer)
{
    peer->FocusWanted();
}

WebFormPeer::WebFormPeer(WebWidgetSet& widgets, FormEvents& events)
    : widgets_(widgets)
    , events_(events)
    , id_(zelta_web_create_form(this))
{
    widgets_.AddTarget(id_, *this);
}

WebFormPeer::~WebFormPeer()
{
    widgets_.RemoveTarget(id_);
    zelta_web_destroy_form(id_);
}

void WebFormPeer::SetCaption(const std::string& caption)
{
    zelta_web_set_caption(id_, caption.c_str());
}

void WebFormPeer::SetBorder(TFormBorderStyle, const WindowBoxes& boxes)
{
    zelta_web_set_border(id_, boxes.Resizable ? 1 : 0, boxes.Close ? 1 : 0, boxes.Menu ? 1 : 0, boxes.Minimize ? 1 : 0,
        boxes.Maximize ? 1 : 0);
}

void WebFormPeer::SetClientSize(int width, int height)
{
    zelta_web_set_client_size(id_, width, height);
}

TRect WebFormPeer::SetOuterSize(int width, int height)
{
    int client[4] = { 0, 0, width, height };
    zelta_web_set_outer_size(id_, width, height, client);
    return { client[0], client[1], client[2], client[3] };
}

void WebFormPeer::SetClientPosition(int left, int top)
{
    zelta_web_set_client_position(id_, left, top);
}

void WebFormPeer::CentreOnScreen()
{
    zelta_web_centre_on_screen(id_);
}

void WebFormPeer::SetColor(TColor color)
{
    zelta_web_set_form_color(id_, widgets_.ResolveColor(color));
}

void WebFormPeer::SetStayOnTop(bool stayOnTop)
{
    zelta_web_set_stay_on_top(id_, stayOnTop ? 1 : 0);
}

void WebFormPeer::SetScrollRange(int contentWidth, int contentHeight)
{
    zelta_web_set_scroll_range(id_, contentWidth, contentHeight);
}

void WebFormPeer::Show()
{
    zelta_web_show_form(id_);
}

void WebFormPeer::Hide()
{
    zelta_web_hide_form(id_);
}

void WebFormPeer::BringToFront()
{
    zelta_web_bring_to_front(id_);
}

bool WebFormPeer::IsMinimized()
{
    return zelta_web_is_minimized(id_) != 0;
}

bool WebFormPeer::KeyWanted(TNavigationKey key, bool shift)
{
    return events_.KeyWanted(key, shift);
}

void WebFormPeer::FocusWanted()
{
    FormEvents& events = events_;
    widgets_.Dispatch([&events] { events.FocusWanted(); });
}

void WebFormPeer::OnEvent(WebEventType type, const std::int32_t* values, const std::string&)
{
    switch (type) {
    case WebEventType::CloseAsked:
        events_.CloseAsked();
        break;
    case WebEventType::KeyPressed:
        // A key the form said it takes (zelta_web_key_wanted), which the page kept from its element.
        if (IsNavigationKey(values[0]))
            events_.KeyPressed(static_cast<TNavigationKey>(values[0]), values[1] != 0);
        break;
    case WebEventType::Activated:
        // Without a control to take the focus, it stays on the window itself.
        events_.Activated();
        break;
    case WebEventType::Deactivated:
        events_.Deactivated();
        break;
    case WebEventType::BoundsChanged:
        events_.BoundsChanged({ values[0], values[1], values[2], values[3] });
        break;
    default:
        break;
    }
}
