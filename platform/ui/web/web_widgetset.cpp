#include "platform/ui/web/web_widgetset.h"

#include "platform/ui/classic_scheme.h"
#include "platform/ui/web/web_button.h"
#include "platform/ui/web/web_edit.h"
#include "platform/ui/web/web_form.h"
#include "platform/ui/web/web_image.h"
#include "platform/ui/web/web_label.h"
#include "platform/ui/web/web_memo.h"
#include "platform/ui/web/web_message_box.h"
#include "platform/ui/web/web_page.h"
#include "platform/ui/window_icon.h"

#include <cstdlib>

WebWidgetSet::WebWidgetSet(EventGuard& guard)
    : guard_(guard)
{
}

WebWidgetSet::~WebWidgetSet()
{
    // The page shows that the program has ended and offers to start it again.
    if (initialized_)
        zelta_web_shutdown(0);
}

void WebWidgetSet::Initialize(const std::string&)
{
    zelta_web_initialize();
    initialized_ = true;
    zelta_web_note_initialized();
}

void WebWidgetSet::SetApplicationIcon(const std::vector<IconImage>& images)
{
    for (const IconImage* image : WindowIconImages(images))
        zelta_web_add_icon_image(image->Rgba.data(), image->Width, image->Height);
}

std::unique_ptr<FormPeer> WebWidgetSet::CreateForm(FormEvents& events)
{
    return std::make_unique<WebFormPeer>(*this, events);
}

std::unique_ptr<ButtonPeer> WebWidgetSet::CreateButton(FormPeer& parent, ControlEvents& events, int place)
{
    return std::make_unique<WebButtonPeer>(*this, static_cast<WebFormPeer&>(parent), events, place);
}

std::unique_ptr<EditPeer> WebWidgetSet::CreateEdit(FormPeer& parent, ControlEvents& events, int place)
{
    return std::make_unique<WebEditPeer>(*this, static_cast<WebFormPeer&>(parent), events, place);
}

std::unique_ptr<ImagePeer> WebWidgetSet::CreateImage(FormPeer& parent, ControlEvents& events, int place)
{
    return std::make_unique<WebImagePeer>(*this, static_cast<WebFormPeer&>(parent), events, place);
}

std::unique_ptr<LabelPeer> WebWidgetSet::CreateLabel(FormPeer& parent, ControlEvents& events, int place)
{
    return std::make_unique<WebLabelPeer>(*this, static_cast<WebFormPeer&>(parent), events, place);
}

std::unique_ptr<MemoPeer> WebWidgetSet::CreateMemo(FormPeer& parent, ControlEvents& events, int place)
{
    return std::make_unique<WebMemoPeer>(*this, static_cast<WebFormPeer&>(parent), events, place);
}

int WebWidgetSet::ScreenFontHeight(const TFont& font)
{
    // A CSS pixel is a pixel of a 96-dpi screen; the browser maps it to device pixels.
    return font.Height;
}

int WebWidgetSet::TextHeight(const TFont& screenFont)
{
    return zelta_web_text_height(screenFont.Name.c_str(), screenFont.Height, screenFont.Bold ? 1 : 0);
}

TRect WebWidgetSet::MeasureText(const TFont& screenFont, const std::string& text, int maxWidth)
{
    int size[2] = { 0, 0 };
    zelta_web_measure_text(
        screenFont.Name.c_str(), screenFont.Height, screenFont.Bold ? 1 : 0, text.c_str(), maxWidth, size);
    return { 0, 0, size[0], size[1] };
}

TColor WebWidgetSet::ResolveColor(TColor color)
{
    return ClassicSchemeColor(color);
}

void WebWidgetSet::ShowMessageBox(MessageBoxKind kind, const std::string& text)
{
    WebMessageBox box(*this, kind, text);
    box.Run();
}

void WebWidgetSet::Run()
{
    quit_ = false;
    // The main window is shown: the page says when its frame has been drawn.
    if (!idleAsked_) {
        idleAsked_ = true;
        zelta_web_post_idle_after_paint();
    }
    while (!quit_)
        WaitAndDispatchOne();
}

void WebWidgetSet::ProcessMessages()
{
    WebEvent event;
    while (!quit_ && zelta_web_take_event(&event))
        Deliver(event);
}

void WebWidgetSet::WaitAndDispatchOne()
{
    WebEvent event;
    zelta_web_wait_event(&event);
    Deliver(event);
}

void WebWidgetSet::Deliver(WebEvent& event)
{
    std::string text;
    if (event.Text) {
        text = event.Text;
        std::free(event.Text);
        event.Text = nullptr;
    }
    if (event.Type == WebEventType::Idle) {
        guard_.Idle();
        return;
    }
    if (event.Type == WebEventType::SettingsChanged) {
        // The browser's language changed (the decimal separator follows it).
        guard_.SettingsChanged();
        return;
    }
    auto found = targets_.find(event.Target);
    // An event for a window or control that has gone since it was queued has nobody to go to.
    if (found == targets_.end())
        return;
    WebEventTarget* target = found->second;
    const std::int32_t* values = event.Values;
    Dispatch([target, &event, values, &text] { target->OnEvent(event.Type, values, text); });
}

void WebWidgetSet::Dispatch(const std::function<void()>& handler)
{
    guard_.Dispatch(handler);
}

WebControlPeer* WebWidgetSet::ControlOf(const ControlPeer& peer) const
{
    const auto found = controls_.find(&peer);
    return found == controls_.end() ? nullptr : found->second;
}

std::unique_ptr<WidgetSet> CreateWidgetSet(EventGuard& guard)
{
    return std::make_unique<WebWidgetSet>(guard);
}
