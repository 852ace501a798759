#pragma once

#include "platform/ui/fltk/fltk_accessibility.h"
#include "platform/ui/fltk/fltk_widgetset.h"
#include "platform/ui/widgetset.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scroll.H>
#include <string>
#include <vector>

class FltkFormPeer;

// The client area of a window: all controls live in it, in creation order. It scrolls when the form asks for a
// scroll range larger than the window. The keys pressed while no control has the focus come to it and go to the
// form's rules, as does the focus arriving at the window with no control holding it.
class FltkClientArea : public Fl_Scroll {
public:
    FltkClientArea(FltkFormPeer& peer, int width, int height);
    int handle(int event) override;
    void resize(int x, int y, int width, int height) override;

private:
    FltkFormPeer& peer_;
};

// The toolkit window of a form.
class FltkWindow : public Fl_Double_Window {
public:
    FltkWindow(FltkFormPeer& peer, int width, int height);
    int handle(int event) override;
    void resize(int x, int y, int width, int height) override;

private:
    FltkFormPeer& peer_;
};

class FltkFormPeer : public FormPeer, public FltkCallbackTarget {
public:
    FltkFormPeer(FltkWidgetSet& widgets, FormEvents& events);
    ~FltkFormPeer() override;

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

    // The close box (and Alt+F4 through the window manager); Esc, which FLTK also sends here, does nothing.
    void OnCallback() override;

    // The key press of the event in progress, when it is one of the window's rules: asks the form whether it takes
    // it and, when it does, has the form act on it. True when the form took it, whatever its handler did then (an
    // error it raised went to the error box): the key goes no further.
    bool ReportKey();
    // The X server moved the input focus into the window (true) or out of it (false): the window becomes the
    // active one or stops being it. Focus moving between the window's own controls is neither.
    void InputFocusMoved(bool in);
    // Reports a change of the window's activation that the server told and that is not reported yet: screen
    // readers hear of it first, then the form, which gives the focus back to its control, so that the activation
    // always comes before the focus event. Called before any focus event of the window is reported, and once the
    // toolkit has handled the server's events of the moment. True when there was one to report.
    bool UpdateActivation();
    // Whether the window is the active one, as last reported.
    bool Active() const { return active_; }

    FltkWindow& Window() const { return *window_; }
    FltkClientArea& Content() const { return *content_; }
    FormEvents& Events() const { return events_; }
    // Repaints the whole client area (pictures overlap, so a change to one repaints all in creation order).
    void RedrawContent();

    // The window's accessible object, parent of its controls' ones; nullptr without an accessibility bus.
    FltkAccessibleWindow* Accessible() const { return accessible_.get(); }
    AccessibleObject* AccessibleParent() const { return accessible_ ? &accessible_->Object() : nullptr; }

    // Tells the window manager the title-bar boxes of the form's border style and icons.
    void ApplyWindowManagerHints();
    // Asks that task lists and pagers skip a window other than the main one.
    void ApplyTaskListHint();
    // A stay-on-top window goes down to the ordinary level while another program is active, and up again after.
    void ApplicationActivityChanged();

private:
    static void UpdateActivationLater(void* self);
    void ApplySizeHints();
    void SendStayOnTop(bool above);
    // Asks the window manager for the frame it would give this window at that client size, before it is mapped.
    void MeasureFrame(int width, int height);

    FormEvents& events_;
    FltkWindow* window_;
    FltkClientArea* content_;
    std::string caption_;
    WindowBoxes boxes_;
    bool stayOnTop_ = false;
    bool mainWindow_ = false;
    // The frame around the window where it was asked for (a window sized by its outer size); zero otherwise.
    int frameLeft_ = 0, frameRight_ = 0, frameTop_ = 0, frameBottom_ = 0;
    bool frameMeasured_ = false;
    bool hasInputFocus_ = false;
    bool active_ = false;
    std::unique_ptr<FltkAccessibleWindow> accessible_;
};
