#pragma once

#include "platform/ui/fltk/fltk_control.h"

#include <FL/Fl_Multiline_Input.H>

// A multi-line field with the flat one-pixel border.
class FltkMemo : public Fl_Multiline_Input {
public:
    FltkMemo();
    int handle(int event) override;
    void SetPeer(FltkControlPeer* peer) { peer_ = peer; }

private:
    FltkControlPeer* peer_ = nullptr;
};

class FltkMemoPeer : public FltkControlPeer, public MemoPeer {
public:
    FltkMemoPeer(FltkWidgetSet& widgets, FltkFormPeer& form, ControlEvents& events);
    void SetText(const std::string& text) override;
    void SetFont(const TFont& font) override;
    void SetColor(TColor color) override;
    // The text changed by the player.
    void OnCallback() override;

private:
    FltkMemo& Memo() const { return static_cast<FltkMemo&>(Widget()); }
    TFont font_;
};
