#pragma once

#include "platform/ui/web/web_event_loop.h"
#include "platform/ui/widgetset.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The backend of the component layer in a web page (WebAssembly, emscripten): every window and control is an
// element of the page (web_desktop.js); the program's event loop waits for the page's events with Asyncify, so a
// modal box runs its own nested loop as on the desktop and ShowMessage returns only when the box is dismissed.
class WebControlPeer;

class WebWidgetSet : public WidgetSet {
public:
    // Every event goes through the guard (the application's).
    explicit WebWidgetSet(EventGuard& guard);
    ~WebWidgetSet() override;

    void Initialize(const std::string& programName) override;
    void SetApplicationTitle(const std::string& title) override { title_ = title; }
    void SetApplicationIcon(const std::vector<IconImage>& images) override;
    std::unique_ptr<FormPeer> CreateForm(FormEvents& events) override;
    std::unique_ptr<ButtonPeer> CreateButton(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<EditPeer> CreateEdit(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<ImagePeer> CreateImage(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<LabelPeer> CreateLabel(FormPeer& parent, ControlEvents& events, int place) override;
    std::unique_ptr<MemoPeer> CreateMemo(FormPeer& parent, ControlEvents& events, int place) override;
    int ScreenFontHeight(const TFont& font) override;
    int TextHeight(const TFont& screenFont) override;
    TRect MeasureText(const TFont& screenFont, const std::string& text, int maxWidth) override;
    TColor ResolveColor(TColor color) override;
    void ShowMessageBox(MessageBoxKind kind, const std::string& text) override;
    void Run() override;
    void Quit() override { quit_ = true; }
    void ProcessMessages() override;
    // A page draws its first frame only when the program has made every element it makes before it: the windows
    // hidden at start-up are built once that frame is drawn (or when first shown).
    bool BuildsHiddenPicturesLate() const override { return true; }
    bool BuildsHiddenWindowsLate() const override { return true; }

    const std::string& Title() const { return title_; }
    bool QuitRequested() const { return quit_; }
    // Runs an event handler under the application's guard.
    void Dispatch(const std::function<void()>& handler);

    // Windows, controls and boxes register under the page's id while they exist.
    void AddTarget(int id, WebEventTarget& target) { targets_[id] = &target; }
    void RemoveTarget(int id) { targets_.erase(id); }
    // The controls' peers, found by their common interface: the peer classes share ControlPeer as a virtual base,
    // and without run-time type information (this build has none) no cast leads from it back to the page's peer.
    void AddControl(const ControlPeer& peer, WebControlPeer& control) { controls_[&peer] = &control; }
    void RemoveControl(const ControlPeer& peer) { controls_.erase(&peer); }
    // The page's peer behind a control's peer, or nullptr when it is none of this backend's.
    WebControlPeer* ControlOf(const ControlPeer& peer) const;
    // Waits for one event of the page and hands it on.
    void WaitAndDispatchOne();

private:
    void Deliver(WebEvent& event);

    EventGuard& guard_;
    bool initialized_ = false;
    bool quit_ = false;
    bool idleAsked_ = false;
    std::string title_;
    std::unordered_map<int, WebEventTarget*> targets_;
    std::unordered_map<const ControlPeer*, WebControlPeer*> controls_;
};
