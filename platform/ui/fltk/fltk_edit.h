#pragma once

#include "platform/ui/fltk/fltk_control.h"
#include "platform/ui/fltk/fltk_long_line_layout.h"

#include <FL/Fl_Input.H>
#include <string>

// A classic single-line field: flat one-pixel border (or the sunken 3-D one), letters typed or pasted turned into
// capitals when asked, the whole text selected when entered by Tab. It holds text of any length, takes pasted text
// up to its first line break, and keeps the caret in view however long the text.
class FltkEdit : public Fl_Input {
public:
    FltkEdit();
    int handle(int event) override;
    void draw() override;

    void SetPeer(FltkControlPeer* peer) { peer_ = peer; }
    void SetUpperCase(bool upperCase) { upperCase_ = upperCase; }
    void SetCtl3D(bool ctl3D);
    // Sets the whole text (not a change by the player).
    void SetText(const std::string& text);
    // Where the character at the byte offset is drawn, in window coordinates.
    AccessibleBounds CharacterBox(int byteOffset);

private:
    // Beyond this many bytes the toolkit's own line layout (a buffer of about a thousand bytes) no longer holds the
    // whole line: it then neither draws the text past that point nor follows the caret. Longer texts are laid out
    // by layout_ and drawn here.
    static constexpr int LongText = 1000;
    bool IsLong() const { return size() > LongText; }
    void DrawLongText(int x, int y, int width, int height);
    // The text offset nearest to a window x coordinate, for a click or a drag into a long text.
    int OffsetAt(int eventX) const;
    // A long text is painted whole on every change; the toolkit's partial repaint must not start from it.
    void NoteLength();

    FltkControlPeer* peer_ = nullptr;
    bool upperCase_ = false;
    bool ctl3D_ = false;
    bool drawnLong_ = false;
    LongLineLayout layout_;
    std::string upperText_;
};

class FltkEditPeer : public FltkControlPeer, public EditPeer {
public:
    FltkEditPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events);
    void SetText(const std::string& text) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetUpperCase(bool upperCase) override { Edit().SetUpperCase(upperCase); }
    void SetCtl3D(bool ctl3D) override { Edit().SetCtl3D(ctl3D); }
    // The text changed by the player.
    void OnCallback() override;

private:
    FltkEdit& Edit() const { return static_cast<FltkEdit&>(Widget()); }
    void UpdateStyle();
    TFont font_;
};
