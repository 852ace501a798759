#pragma once

#include "platform/ui/form_peer.h"
#include "platform/ui/web/web_event_loop.h"

class WebWidgetSet;

// A window of the page: an element with the classic frame, title bar and close box (web_desktop.js).
class WebFormPeer : public FormPeer, public WebEventTarget {
public:
    WebFormPeer(WebWidgetSet& widgets, FormEvents& events);
    ~WebFormPeer() override;
    WebFormPeer(const WebFormPeer&) = delete;
    WebFormPeer& operator=(const WebFormPeer&) = delete;

    int Id() const { return id_; }

    void SetCaption(const std::string& caption) override;
    void SetBorder(TFormBorderStyle style, const WindowBoxes& boxes) override;
    void SetClientSize(int width, int height) override;
    TRect SetOuterSize(int width, int height) override;
    void SetClientPosition(int left, int top) override;
    void CentreOnScreen() override;
    void SetColor(TColor color) override;
    void SetStayOnTop(bool stayOnTop) override;
    void SetScrollRange(int contentWidth, int contentHeight) override;
    void Show() override;
    void Hide() override;
    void BringToFront() override;
    bool IsMinimized() override;

    void OnEvent(WebEventType type, const std::int32_t* values, const std::string& text) override;
    // Whether the form takes the key now (the page asks while the key is being pressed).
    bool KeyWanted(TNavigationKey key, bool shift);
    // The window took the keyboard focus back with no control holding it: the form gives it to one.
    void FocusWanted();

private:
    WebWidgetSet& widgets_;
    FormEvents& events_;
    int id_ = 0;
};
