#pragma once

// A backend of the tests' own that records every call to it as one line, and lets a test send the events a toolkit
// would send, through the application's guard. No display is needed.

#include "platform/ui/widgetset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Formats position, then size: a rectangle at 8,16 that is 100 wide and 25 high becomes
// "8,16,100x25".
inline std::string Text(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Width) + "x"
        + std::to_string(r.Height);
}

// Every call to the backend, in order, as one line each.
struct Log {
    std::vector<std::string> Lines;
    void Add(std::string line) { Lines.push_back(std::move(line)); }
    // Matches the whole line exactly, so a test must spell out the control name, spacing and
    // quotes as the setters write them.
    bool Has(const std::string& line) const
    {
        for (const std::string& l : Lines)
            if (l == line)
                return true;
        return false;
    }
    // Gives the first match only, so a repeated call is found at its earliest place. An absent
    // line gives -1, which is below every real index; a test of order by comparing two indexes
    // should also make sure that both lines exist.
    int IndexOf(const std::string& line) const
    {
        for (std::size_t i = 0; i < Lines.size(); ++i)
            if (Lines[i] == line)
                return static_cast<int>(i);
        return -1;
    }
};

// One peer class for every kind: it logs each setter under the control's name (controlN, in creation order).
class FakeControl : public ButtonPeer, public EditPeer, public ImagePeer, public LabelPeer, public MemoPeer {
public:
    FakeControl(Log& log, std::string name, ControlEvents& events)
        : log_(log)
        , name_(std::move(name))
        , events_(events)
    {
    }
    void SetBounds(const TRect& bounds) override { log_.Add(name_ + " bounds " + Text(bounds)); }
    void SetVisible(bool visible) override { log_.Add(name_ + " visible " + (visible ? "yes" : "no")); }
    void SetEnabled(bool enabled) override { log_.Add(name_ + " enabled " + (enabled ? "yes" : "no")); }
    void SetText(const std::string& text) override { log_.Add(name_ + " text '" + text + "'"); }
    void SetCaption(const std::string& caption) override { SetText(caption); }
    void SetFont(const TFont& font) override
    {
        log_.Add(name_ + " font " + font.Name + " " + std::to_string(font.Height) + (font.Bold ? " bold" : ""));
    }
    void SetColor(TColor color) override { log_.Add(name_ + " color " + std::to_string(color)); }
    void SetAlignment(TAlignment) override { log_.Add(name_ + " alignment"); }
    void SetWordWrap(bool) override { log_.Add(name_ + " wordwrap"); }
    void SetTransparent(bool) override { log_.Add(name_ + " transparent"); }
    void SetUpperCase(bool upper) override { log_.Add(name_ + " uppercase " + (upper ? "yes" : "no")); }
    void SetCtl3D(bool ctl3D) override { log_.Add(name_ + " ctl3d " + (ctl3D ? "yes" : "no")); }
    void SetPicture(const RgbImage* picture, bool centre) override
    {
        log_.Add(name_ + " picture "
            + (picture ? std::to_string(picture->Width) + "x" + std::to_string(picture->Height) : "none")
            + (centre ? " centred" : ""));
    }
    void SetFocus() override { log_.Add(name_ + " focus"); }
    void ReturnFocus() override { log_.Add(name_ + " focus back"); }
    void SetAccessibleName(const std::string& name) override { log_.Add(name_ + " accessible name " + name); }
    void SetAccessibleDescription(const std::string& description) override
    {
        log_.Add(name_ + " accessible description " + description);
    }
    const std::string& Name() const { return name_; }
    ControlEvents& Events() const { return events_; }

private:
    Log& log_;
    std::string name_;
    ControlEvents& events_;
};

class FakeForm : public FormPeer {
public:
    FakeForm(Log& log, FormEvents& events)
        : log_(log)
        , events_(events)
    {
    }
    void SetCaption(const std::string& caption) override { log_.Add("form caption '" + caption + "'"); }
    void SetBorder(TFormBorderStyle, const WindowBoxes&) override { log_.Add("form border"); }
    void SetClientSize(int w, int h) override
    {
        log_.Add("form client " + std::to_string(w) + "x" + std::to_string(h));
    }
    TRect SetOuterSize(int w, int h) override
    {
        log_.Add("form outer " + std::to_string(w) + "x" + std::to_string(h));
        return { 0, 0, w, h };
    }
    void SetClientPosition(int, int) override { log_.Add("form position"); }
    void CentreOnScreen() override { log_.Add("form centre"); }
    void SetColor(TColor) override { log_.Add("form color"); }
    void SetStayOnTop(bool above) override { log_.Add(std::string("form stay on top ") + (above ? "yes" : "no")); }
    void SetScrollRange(int, int) override { }
    void Show() override { log_.Add("form show"); }
    void Hide() override { log_.Add("form hide"); }
    void BringToFront() override { log_.Add("form front"); }
    bool IsMinimized() override { return false; }
    FormEvents& Events() const { return events_; }

private:
    Log& log_;
    FormEvents& events_;
};

class FakeWidgetSet : public WidgetSet {
public:
    FakeWidgetSet(Log& log, EventGuard& guard)
        : Guard(&guard)
        , log_(log)
    {
    }
    void Initialize(const std::string&) override { }
    bool BuildsHiddenWindowsLate() const override { return LateWindows; }
    bool BuildsHiddenPicturesLate() const override { return LatePictures; }
    void SetApplicationTitle(const std::string&) override { }
    void SetApplicationIcon(const std::vector<IconImage>&) override { }
    std::unique_ptr<FormPeer> CreateForm(FormEvents& events) override
    {
        auto form = std::make_unique<FakeForm>(log_, events);
        Forms.push_back(form.get());
        return form;
    }
    std::unique_ptr<ButtonPeer> CreateButton(FormPeer&, ControlEvents& events, int place) override
    {
        return Create(events, place);
    }
    std::unique_ptr<EditPeer> CreateEdit(FormPeer&, ControlEvents& events, int place) override
    {
        return Create(events, place);
    }
    std::unique_ptr<ImagePeer> CreateImage(FormPeer&, ControlEvents& events, int place) override
    {
        return Create(events, place);
    }
    std::unique_ptr<LabelPeer> CreateLabel(FormPeer&, ControlEvents& events, int place) override
    {
        return Create(events, place);
    }
    std::unique_ptr<MemoPeer> CreateMemo(FormPeer&, ControlEvents& events, int place) override
    {
        return Create(events, place);
    }
    int ScreenFontHeight(const TFont& font) override { return font.Height * Dpi / 96; }
    int TextHeight(const TFont& screenFont) override { return screenFont.Height + 2; }
    TRect MeasureText(const TFont& screenFont, const std::string& text, int) override
    {
        return { 0, 0, static_cast<int>(text.size()) * 5, TextHeight(screenFont) };
    }
    TColor ResolveColor(TColor color) override { return color; }
    void ShowMessageBox(MessageBoxKind kind, const std::string& text) override
    {
        log_.Add(std::string(kind == MessageBoxKind::Error ? "error box '" : "message box '") + text + "'");
    }
    void Run() override { }
    void Quit() override { log_.Add("quit"); }
    void ProcessMessages() override { }

    // Runs an event as a backend does: through the application's guard.
    void Event(const std::function<void()>& handler) { Guard->Dispatch(handler); }

    EventGuard* Guard;
    int Dpi = 96;
    // Whether the windows after the first get their peers when shown or idle, as a page's do.
    bool LateWindows = false;
    // Whether hidden pictures get their peers when shown or idle, as a page's do.
    bool LatePictures = false;
    std::vector<FakeForm*> Forms;
    std::vector<FakeControl*> Controls;
    // The place in its window the component layer gave each of Controls.
    std::vector<int> Places;

    // The fake behind a control's peer (the peers share ControlPeer as a virtual base, and the web build has no
    // run-time type information for a cast back from it); nullptr for none of these.
    FakeControl* Fake(const ControlPeer* peer) const
    {
        for (std::size_t i = Controls.size(); i-- > 0;)
            if (peers_[i] == peer)
                return Controls[i];
        return nullptr;
    }

private:
    std::unique_ptr<FakeControl> Create(ControlEvents& events, int place)
    {
        auto control = std::make_unique<FakeControl>(log_, "control" + std::to_string(Controls.size() + 1), events);
        Controls.push_back(control.get());
        peers_.push_back(control.get());
        Places.push_back(place);
        return control;
    }

    Log& log_;
    std::vector<const ControlPeer*> peers_;
};
