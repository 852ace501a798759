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
// scroll range larger than the window. The keys of the form's rules that the focused control leaves come to it,
// and go up to the form, as does the focus arriving at the window with no control holding it.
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
    std::unique_ptr<FltkAccessibleWindow> accessible_;
};
