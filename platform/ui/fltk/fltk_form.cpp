#include "platform/ui/fltk/fltk_form.h"

#include "platform/ui/fltk/fltk_close_key.h"
#include "platform/ui/fltk/fltk_control.h"
#include "platform/ui/fltk/fltk_window_hints.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <optional>

namespace {

// The key of the form's rules that an FLTK key is, if any.
std::optional<TNavigationKey> NavigationKeyOf(int key)
{
    switch (key) {
    case FL_Tab:
        return TNavigationKey::Tab;
    case FL_Enter:
    case FL_KP_Enter:
        return TNavigationKey::Enter;
    case FL_Escape:
        return TNavigationKey::Escape;
    case FL_Left:
        return TNavigationKey::Left;
    case FL_Up:
        return TNavigationKey::Up;
    case FL_Right:
        return TNavigationKey::Right;
    case FL_Down:
        return TNavigationKey::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

FltkClientArea::FltkClientArea(FltkFormPeer& peer, int width, int height)
    : Fl_Scroll(0, 0, width, height)
    , peer_(peer)
{
    box(FL_FLAT_BOX);
    type(0);
    end();
}

int FltkClientArea::handle(int event)
{
    // The controls report their own keys; a key comes here from one only when the form left it to the control.
    if (event == FL_KEYBOARD && !(Fl::focus() && Fl::focus() != this && contains(Fl::focus())) && peer_.ReportKey())
        return 1;
    if (event == FL_FOCUS) {
        // The toolkit gives the focus to a window that became active: the activation is reported first, and the
        // form gives the focus back to its control then.
        if (peer_.UpdateActivation() && Fl::focus() && contains(Fl::focus()))
            return 1;
        bool given = false;
        FormEvents& events = peer_.Events();
        peer_.Widgets().Dispatch([&] { given = events.FocusWanted(); });
        if (given)
            return 1;
    }
    return Fl_Scroll::handle(event);
}

void FltkClientArea::resize(int x, int y, int width, int height)
{
    Fl_Scroll::resize(x, y, width, height);
    // The scroll position never goes past what the contents need: as the window grows again, the contents come back
    // towards their place, and once the window holds them all they are at it and the bars go.
    int contentWidth = 0, contentHeight = 0;
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* control = child(i);
        if (control == &scrollbar || control == &hscrollbar || !control->visible())
            continue;
        contentWidth = std::max(contentWidth, control->x() + control->w() - this->x() + xposition());
        contentHeight = std::max(contentHeight, control->y() + control->h() - this->y() + yposition());
    }
    int bar = scrollbar_size() ? scrollbar_size() : Fl::scrollbar_size();
    bool across = contentWidth > width, down = contentHeight > height;
    down = down || (across && contentHeight > height - bar);
    across = across || (down && contentWidth > width - bar);
    int viewWidth = width - (down ? bar : 0);
    int viewHeight = height - (across ? bar : 0);
    int left = std::clamp(xposition(), 0, std::max(0, contentWidth - viewWidth));
    int top = std::clamp(yposition(), 0, std::max(0, contentHeight - viewHeight));
    if (left != xposition() || top != yposition())
        scroll_to(left, top);
}

FltkWindow::FltkWindow(FltkFormPeer& peer, int width, int height)
    : Fl_Double_Window(width, height)
    , peer_(peer)
{
}

int FltkWindow::handle(int event)
{
    // FLTK sends FL_SHOW right after it asks the server to map a new window, before anything waits on the server:
    // hints written now are there when the window manager reads them. It sends it again when the window is mapped.
    if (event == FL_SHOW && shown()) {
        peer_.ApplyWindowManagerHints();
        peer_.ApplyTaskListHint();
    }
    // Alt+F4 that reaches the window is its close command, as the close box is; not while a box holds the input.
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && IsCloseKey() && (!Fl::modal() || Fl::modal() == this)) {
        do_callback();
        return 1;
    }
    return Fl_Double_Window::handle(event);
}

void FltkWindow::resize(int x, int y, int width, int height)
{
    Fl_Double_Window::resize(x, y, width, height);
    if (shown()) {
        FormEvents& events = peer_.Events();
        TRect bounds { x, y, width, height };
        peer_.Widgets().Dispatch([&events, bounds] { events.BoundsChanged(bounds); });
    }
}

FltkFormPeer::FltkFormPeer(FltkWidgetSet& widgets, FormEvents& events)
    : FltkCallbackTarget(widgets)
    , events_(events)
{
    Fl_Group* current = Fl_Group::current();
    Fl_Group::current(nullptr);
    window_ = new FltkWindow(*this, 100, 100);
    content_ = new FltkClientArea(*this, 100, 100);
    window_->end();
    window_->resizable(content_);
    window_->callback(FltkTrampoline, static_cast<FltkCallbackTarget*>(this));
    window_->iconlabel(widgets.Title().c_str());
    Fl_Group::current(current);
    // The first window made is the program's main window, the one of its task-list entry.
    mainWindow_ = widgets.FormCount() == 0;
    widgets.AddForm(*this);
    if (widgets.Accessibility()) {
        accessible_ = std::make_unique<FltkAccessibleWindow>(*widgets.Accessibility(), AccessibleRole::Frame, *window_);
        // A window is active while it holds the server's input focus, with or without a control that can take it.
        accessible_->IsActive = [this] { return active_; };
    }
}

FltkFormPeer::~FltkFormPeer()
{
    Fl::remove_timeout(UpdateActivationLater, this);
    Widgets().RemoveForm(*this);
    accessible_.reset();
    window_->hide();
    delete window_;
}

void FltkFormPeer::OnCallback()
{
    // FLTK calls the window's callback for the close box and for an Esc that nothing handled; only the first closes.
    if ((Fl::event() == FL_SHORTCUT || Fl::event() == FL_KEYBOARD) && Fl::event_key() == FL_Escape)
        return;
    events_.CloseAsked();
}

bool FltkFormPeer::ReportKey()
{
    if (Fl::event_state(FL_CTRL | FL_ALT | FL_META))
        return false;
    std::optional<TNavigationKey> key = NavigationKeyOf(Fl::event_key());
    const bool shift = Fl::event_state(FL_SHIFT) != 0;
    if (!key || !events_.KeyWanted(*key, shift))
        return false;
    FormEvents& events = events_;
    Widgets().Dispatch([&events, key, shift] { events.KeyPressed(*key, shift); });
    return true;
}

void FltkFormPeer::InputFocusMoved(bool in)
{
    hasInputFocus_ = in;
    // Reported once FLTK has handled the server's events of the moment (a focus that went in and out again is no
    // activation), unless a focus event of the window comes first and reports it then (UpdateActivation).
    Fl::remove_timeout(UpdateActivationLater, this);
    if (hasInputFocus_ != active_)
        Fl::add_timeout(0.0, UpdateActivationLater, this);
}

void FltkFormPeer::UpdateActivationLater(void* self)
{
    static_cast<FltkFormPeer*>(self)->UpdateActivation();
}

bool FltkFormPeer::UpdateActivation()
{
    Fl::remove_timeout(UpdateActivationLater, this);
    if (hasInputFocus_ == active_)
        return false;
    active_ = hasInputFocus_;
    if (accessible_) {
        if (active_) {
            accessible_->Object().NotifyWindowActivated();
        } else {
            accessible_->Object().NotifyWindowDeactivated();
            Widgets().Accessibility()->ForgetFocus();
        }
    }
    FormEvents& events = events_;
    if (active_)
        Widgets().Dispatch([&events] { events.Activated(); });
    else
        Widgets().Dispatch([&events] { events.Deactivated(); });
    return true;
}

void FltkFormPeer::SetCaption(const std::string& caption)
{
    caption_ = caption;
    window_->label(caption_.c_str(), Widgets().Title().c_str());
    if (accessible_)
        accessible_->Object().SetName(caption_);
}

void FltkFormPeer::SetBorder(TFormBorderStyle style, const WindowBoxes& boxes)
{
    boxes_ = boxes;
    window_->border(style != TFormBorderStyle::bsNone);
    ApplySizeHints();
}

void FltkFormPeer::SetClientSize(int width, int height)
{
    window_->size(width, height);
    ApplySizeHints();
}

TRect FltkFormPeer::SetOuterSize(int width, int height)
{
    // The frame is measured before the window is mapped, so it appears at its size at once.
    MeasureFrame(width, height);
    int clientWidth = std::max(1, width - frameLeft_ - frameRight_);
    int clientHeight = std::max(1, height - frameTop_ - frameBottom_);
    SetClientSize(clientWidth, clientHeight);
    return { frameLeft_, frameTop_, clientWidth, clientHeight };
}

void FltkFormPeer::SetClientPosition(int left, int top)
{
    window_->position(left, top);
}

void FltkFormPeer::CentreOnScreen()
{
    int x = 0, y = 0, w = 0, h = 0;
    Fl::screen_xywh(x, y, w, h, 0);
    // The whole window, frame included, goes in the middle: the window manager measures the frame before the window
    // is mapped (without one there is no frame, and the client area goes in the middle).
    if (!frameMeasured_)
        MeasureFrame(window_->w(), window_->h());
    int outerWidth = window_->w() + frameLeft_ + frameRight_;
    int outerHeight = window_->h() + frameTop_ + frameBottom_;
    window_->position(x + (w - outerWidth) / 2 + frameLeft_, y + (h - outerHeight) / 2 + frameTop_);
}

void FltkFormPeer::MeasureFrame(int width, int height)
{
    FrameExtents frame = RequestFrameExtents(fl_display, boxes_, width, height, Widgets().Atoms());
    frameLeft_ = frame.Left;
    frameRight_ = frame.Right;
    frameTop_ = frame.Top;
    frameBottom_ = frame.Bottom;
    frameMeasured_ = true;
}

void FltkFormPeer::SetColor(TColor color)
{
    Fl_Color flColor = Widgets().ToFlColor(color);
    window_->color(flColor);
    content_->color(flColor);
    RedrawContent();
}

void FltkFormPeer::SetStayOnTop(bool stayOnTop)
{
    stayOnTop_ = stayOnTop;
    if (window_->shown())
        SendStayOnTop(stayOnTop_ && Widgets().ApplicationActive());
}

void FltkFormPeer::SetScrollRange(int contentWidth, int contentHeight)
{
    // Fl_Scroll shows its bars when its children reach beyond it; the range itself follows the controls.
    content_->type(contentWidth > 0 || contentHeight > 0 ? Fl_Scroll::BOTH : 0);
    content_->redraw();
}

void FltkFormPeer::Show()
{
    window_->show();
    ApplyWindowManagerHints();
    if (stayOnTop_ && Widgets().ApplicationActive())
        SendStayOnTop(true);
    if (accessible_)
        accessible_->Object().NotifyShowingChanged();
}

void FltkFormPeer::Hide()
{
    // A hidden window is no longer the active one, though the server's word of it comes after the window is gone.
    hasInputFocus_ = false;
    UpdateActivation();
    window_->hide();
    if (accessible_)
        accessible_->Object().NotifyShowingChanged();
}

void FltkFormPeer::BringToFront()
{
    if (!window_->shown() || IsMinimized())
        return;
    SendActivate(fl_display, fl_xid(window_), Widgets().Atoms());
    XFlush(fl_display);
}

bool FltkFormPeer::IsMinimized()
{
    return window_->shown() && IsIconic(fl_display, fl_xid(window_), Widgets().Atoms());
}

void FltkFormPeer::RedrawContent()
{
    content_->redraw();
}

void FltkFormPeer::ApplySizeHints()
{
    if (boxes_.Resizable)
        window_->size_range(1, 1);
    else
        window_->size_range(window_->w(), window_->h(), window_->w(), window_->h());
    ApplyWindowManagerHints();
}

void FltkFormPeer::ApplyWindowManagerHints()
{
    if (!window_->shown())
        return;
    // FLTK writes Motif hints of its own on every size change; these replace them with the form's boxes.
    SetWindowBoxes(fl_display, fl_xid(window_), boxes_, Widgets().Atoms());
    XFlush(fl_display);
}

void FltkFormPeer::ApplyTaskListHint()
{
    // The program has one task-list entry, its main window's, as on Windows; the other windows are not made
    // transient for it, so they can still go below it. The mark is asked for once the window manager maps the
    // window (FLTK sends FL_SHOW again then): a window manager may not give the focus to a new window that task
    // lists skip, and these windows take the focus when they open.
    if (mainWindow_ || !window_->shown())
        return;
    SendSkipTaskList(fl_display, fl_xid(window_), Widgets().Atoms());
    XFlush(fl_display);
}

void FltkFormPeer::ApplicationActivityChanged()
{
    if (stayOnTop_ && window_->shown())
        SendStayOnTop(Widgets().ApplicationActive());
}

void FltkFormPeer::SendStayOnTop(bool above)
{
    ::SendStayOnTop(fl_display, fl_xid(window_), above, Widgets().Atoms());
    XFlush(fl_display);
}
