#pragma once

#include "platform/ui/form.h"
#include "platform/ui/widgetset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The application object: the title, the windows in creation order (the first is the main window), the event loop
// and the one guard that catches every error escaping an event handler. One instance, reachable as Application
// while it exists.
class TApplication : private EventGuard {
public:
    // With the backend of this build.
    TApplication();
    // With the backend that makeWidgets makes (a test's own), given the application's guard.
    using WidgetSetMaker = std::function<std::unique_ptr<WidgetSet>(EventGuard& guard)>;
    explicit TApplication(const WidgetSetMaker& makeWidgets);
    // Hides every window, then destroys them in the reverse order of their creation.
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Connects to the display and loads the program icon MAINICON. Raises Exception when there is no display.
    void Initialize();
    // Whether Initialize succeeded: the display is open and boxes can be shown.
    bool Initialized() const { return initialized_; }

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // Creates a window of class T in this application's widget set, from its description, and stores it in
    // reference (before the window is built, so that its creation handler may use it). The first window created
    // becomes the main window.
    template<class T> void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>(*widgets_);
        reference = form.get();
        forms_.push_back(std::move(form));
        Build(*forms_.back());
    }

    // Shows the main window and dispatches events until the main window is closed or Terminate is called.
    void Run();
    // Ends the event loop.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles pending events and repaints without waiting.
    void ProcessMessages();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    int FormCount() const { return static_cast<int>(forms_.size()); }
    TForm& Forms(int index) const { return *forms_.at(static_cast<std::size_t>(index)); }

    // Shows a message box or the error box; while it is open, stay-on-top windows are at the ordinary level.
    void ShowBox(MessageBoxKind kind, const std::string& text);

    // How an error that escaped a handler is shown: by default the error box with the error's message. The program
    // sets it to apply its own text rule.
    std::function<void(const std::string& message)> OnException;
    // Shows an error message as the guard does.
    void ShowException(const std::string& message);

    WidgetSet& Widgets() const;

private:
    // Reads the form's description resource into it, then makes its window (the other windows' later, where the
    // backend builds hidden windows late); the main window ends the program when it is closed.
    void Build(TForm& form);
    void Dispatch(const std::function<void()>& handler) noexcept override;
    void SettingsChanged() noexcept override;
    // Builds the windows whose peers were put off (WidgetSet::BuildsHiddenWindowsLate), in creation order.
    void Idle() noexcept override;

    std::unique_ptr<WidgetSet> widgets_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool terminated_ = false;
    bool initialized_ = false;
};

// The one application object.
extern TApplication* Application;
