#pragma once

#include "platform/ui/fltk/fltk_accessibility.h"
#include "platform/ui/fltk/fltk_widgetset.h"
#include "platform/ui/widgetset.h"

#include <memory>
#include <string>

class Fl_Double_Window;
class FltkButton;

// The modal message box and error box: captioned with the application title, the text wrapped at about half the
// screen width, one "OK" button that has the focus and is both default and cancel (Enter, Esc, a click or the
// close box dismiss it), the stop icon for an error and no icon otherwise, centred on the screen. Its own loop
// runs until it is dismissed; the program's other windows take no input meanwhile.
class FltkMessageBox : public FltkCallbackTarget {
public:
    FltkMessageBox(FltkWidgetSet& widgets, MessageBoxKind kind, const std::string& text);
    ~FltkMessageBox() override;
    FltkMessageBox(const FltkMessageBox&) = delete;
    FltkMessageBox& operator=(const FltkMessageBox&) = delete;

    void Run();
    void OnCallback() override;

private:
    void MakeAccessible(Fl_Widget& label, FltkButton& button);

    Fl_Double_Window* window_;
    // An alert named by the application title, holding its text as a label and its OK button; without an
    // accessibility bus none of them is made.
    std::unique_ptr<FltkAccessibleWindow> accessibleBox_;
    std::unique_ptr<FltkAccessibleWidget> accessibleText_;
    std::unique_ptr<FltkAccessibleWidget> accessibleButton_;
    std::string text_;
    std::string title_;
};
