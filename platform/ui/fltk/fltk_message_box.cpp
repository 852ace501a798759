#include "platform/ui/fltk/fltk_message_box.h"

#include "platform/ui/fltk/fltk_button.h"
#include "platform/ui/fltk/fltk_classic.h"
#include "platform/ui/fltk/fltk_close_key.h"
#include "platform/ui/fltk/fltk_label.h"
#include "platform/ui/fltk/fltk_loop_wake.h"
#include "platform/ui/fltk/fltk_window_hints.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <algorithm>
#include <string>

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
// Room in the title bar beside the caption: its margins and the close box.
constexpr int CaptionAllowance = 48;
// A dialog frame: only the close box, no window menu icon.
constexpr WindowBoxes DialogBoxes { false, true, false, false, false };

// The classic stop icon: a red disc with a dark rim and a white diagonal cross.
class StopIcon : public Fl_Widget {
public:
    StopIcon(int x, int y)
        : Fl_Widget(x, y, IconSize, IconSize)
    {
    }
    void draw() override
    {
        fl_color(fl_rgb_color(0x80, 0x00, 0x00));
        fl_pie(x() + 1, y() + 1, 30, 30, 0, 360);
        fl_color(fl_rgb_color(0xFF, 0x00, 0x00));
        fl_pie(x() + 2, y() + 2, 28, 28, 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, 3);
        fl_line(x() + 10, y() + 10, x() + 21, y() + 21);
        fl_line(x() + 21, y() + 10, x() + 10, y() + 21);
        fl_line_style(0);
    }
};

// A box whose window callback (close box, Esc) and button callback both dismiss it.
class BoxWindow : public Fl_Double_Window {
public:
    BoxWindow(int w, int h, const std::string& title, const std::string& text)
        : Fl_Double_Window(w, h, title.c_str())
    {
        // Ctrl+C copies the box to the clipboard in the classic message box's layout.
        const std::string rule = "---------------------------\r\n";
        std::string body;
        for (char c : text)
            body += c == '\n' ? std::string("\r\n") : std::string(1, c);
        copy_ = rule + title + "\r\n" + rule + body + "\r\n" + rule + "OK   \r\n" + rule;
    }
    int handle(int event) override
    {
        if (event == FL_KEYBOARD && Fl::event_state(FL_CTRL)
            && (Fl::event_key() == 'c' || Fl::event_key() == FL_Insert)) {
            Fl::copy(copy_.c_str(), static_cast<int>(copy_.size()), 1);
            return 1;
        }
        // Enter anywhere in the box presses its default button; Alt+F4 is the close box's command.
        if ((event == FL_KEYBOARD || event == FL_SHORTCUT)
            && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter || IsCloseKey())) {
            do_callback();
            return 1;
        }
        return Fl_Double_Window::handle(event);
    }

private:
    std::string copy_;
};

} // namespace

FltkMessageBox::FltkMessageBox(FltkWidgetSet& widgets, MessageBoxKind kind, const std::string& text)
    : FltkCallbackTarget(widgets)
    , text_(text)
    , title_(widgets.Title())
{

    TFont font { "MS Sans Serif", widgets.ScreenFontHeight(TFont {}), false, clWindowText };
    int screenX = 0, screenY = 0, screenW = 0, screenH = 0;
    Fl::screen_xywh(screenX, screenY, screenW, screenH, 0);
    TRect extent = widgets.MeasureText(font, text_, 0);
    bool wrapped = extent.Width > screenW / 2;
    if (wrapped)
        extent = widgets.MeasureText(font, text_, screenW / 2);
    int lineHeight = widgets.TextHeight(font);
    extent.Height = std::max(extent.Height, lineHeight);

    bool icon = kind == MessageBoxKind::Error;
    int textLeft = Margin + (icon ? IconSize + Margin : 0);
    int contentHeight = icon ? std::max(IconSize, extent.Height) : extent.Height;
    // Wide enough for the text, the button and the caption beside the close box.
    TFont captionFont = font;
    captionFont.Bold = true;
    int captionWidth = widgets.MeasureText(captionFont, title_, 0).Width + CaptionAllowance;
    int width = std::max({ textLeft + extent.Width + Margin, ButtonWidth + 2 * Margin, captionWidth });
    int height = Margin + contentHeight + Margin + ButtonHeight + Margin;

    Fl_Group* current = Fl_Group::current();
    Fl_Group::current(nullptr);
    window_ = new BoxWindow(width, height, title_, text_);
    window_->color(Classic::Face);
    window_->iconlabel(title_.c_str());
    if (icon)
        new StopIcon(Margin, Margin);
    auto* label = new FltkLabel;
    label->Text = text_;
    label->Font = widgets.Fonts().Find(font.Name, false);
    label->Size = font.Height;
    label->WordWrap = wrapped;
    label->Transparent = true;
    int textTop = Margin + (contentHeight - extent.Height) / 2;
    label->resize(textLeft, textTop, extent.Width + 1, extent.Height);
    auto* button = new FltkButton;
    button->SetCaption("OK");
    button->SetFont(label->Font, font.Height);
    button->resize((width - ButtonWidth) / 2, height - Margin - ButtonHeight, ButtonWidth, ButtonHeight);
    button->callback(FltkTrampoline, static_cast<FltkCallbackTarget*>(this));
    window_->end();
    window_->callback(FltkTrampoline, static_cast<FltkCallbackTarget*>(this));
    window_->size_range(width, height, width, height);
    // The whole box, frame included, goes in the middle: the window manager measures the frame before the box is
    // mapped (without one there is no frame, and the box itself goes in the middle).
    FrameExtents frame = RequestFrameExtents(fl_display, DialogBoxes, width, height, widgets.Atoms());
    int outerWidth = width + frame.Left + frame.Right;
    int outerHeight = height + frame.Top + frame.Bottom;
    window_->position(
        screenX + (screenW - outerWidth) / 2 + frame.Left, screenY + (screenH - outerHeight) / 2 + frame.Top);
    window_->set_modal();
    Fl_Group::current(current);
    if (widgets.Accessibility())
        MakeAccessible(*label, *button);
}

void FltkMessageBox::MakeAccessible(Fl_Widget& label, FltkButton& button)
{
    FltkAccessibility& accessibility = *Widgets().Accessibility();
    accessibleBox_ = std::make_unique<FltkAccessibleWindow>(accessibility, AccessibleRole::Alert, *window_);
    accessibleBox_->Modal = true;
    accessibleBox_->Object().SetName(title_);
    AccessibleObject* box = &accessibleBox_->Object();
    accessibleText_ = std::make_unique<FltkAccessibleWidget>(accessibility, AccessibleRole::Label, label, box);
    accessibleText_->Object().SetName(text_);
    accessibleText_->ReadText = [this] { return text_; };
    accessibleButton_ = std::make_unique<FltkAccessibleWidget>(accessibility, AccessibleRole::PushButton, button, box);
    accessibleButton_->Object().SetName("OK");
    accessibleButton_->PressNow = [&button] { button.do_callback(); };
}

FltkMessageBox::~FltkMessageBox()
{
    accessibleButton_.reset();
    accessibleText_.reset();
    accessibleBox_.reset();
    window_->hide();
    delete window_;
}

void FltkMessageBox::Run()
{
    // The control that had the focus gets it back when the box goes, as the system's box gives it back: a key typed
    // ahead of the box then reaches that control as soon as the box has taken its own, with no window manager to
    // move the focus about.
    Fl_Widget_Tracker previousFocus(Fl::focus());
    window_->show();
    SetWindowBoxes(fl_display, fl_xid(window_), DialogBoxes, Widgets().Atoms());
    XFlush(fl_display);
    // The OK button has the focus from the start.
    window_->child(window_->children() - 1)->take_focus();
    if (accessibleBox_) {
        // Announced as it opens: shown, active, its button focused.
        accessibleBox_->Object().NotifyShowingChanged();
        accessibleBox_->Object().NotifyWindowActivated();
        Widgets().Accessibility()->FocusMoved(&accessibleButton_->Object());
    }
    while (window_->shown() && !Widgets().QuitRequested())
        Fl::wait(1e20);
    // A request to end the program is left pending for the program's own loop.
    if (Widgets().QuitRequested())
        return;
    FltkLoopWake::Clear();
    Fl_Widget* previous = previousFocus.widget();
    // FLTK has already moved it to the first control of the window that took the box's keys, if any.
    if (previous && previous != Fl::focus() && previous->window() && previous->window()->shown())
        previous->take_focus();
}

void FltkMessageBox::OnCallback()
{
    window_->hide();
    FltkLoopWake::Request();
}
