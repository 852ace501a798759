#pragma once

#include "platform/ui/fltk/fltk_control.h"

#include <FL/Fl_Widget.H>
#include <string>

// A static text: lines split at LF, aligned left, right or centred, wrapped at words when asked, on its own
// background or transparent.
class FltkLabel : public Fl_Widget {
public:
    FltkLabel();
    void draw() override;
    // Where the character at the byte offset of Text is drawn, in window coordinates.
    AccessibleBounds CharacterBox(int byteOffset) const;

    std::string Text;
    Fl_Font Font = FL_HELVETICA;
    int Size = 11;
    Fl_Color TextColor = FL_BLACK;
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool WordWrap = false;
    bool Transparent = false;
};

class FltkLabelPeer : public FltkControlPeer, public LabelPeer {
public:
    FltkLabelPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events);
    void SetCaption(const std::string& caption) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    void SetAlignment(TAlignment alignment) override;
    void SetWordWrap(bool wordWrap) override;
    void SetTransparent(bool transparent) override;

private:
    FltkLabel& Label() const { return static_cast<FltkLabel&>(Widget()); }
    // A label with text is an accessible object; an empty one (a spacer) is none.
    void UpdateAccessible();
    TFont font_;
};
