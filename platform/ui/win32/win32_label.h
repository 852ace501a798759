#pragma once

#include "platform/ui/win32/win32_control.h"

// A text (STATIC). Alignment and word wrap are the static control's styles; a transparent label takes its
// window's background.
class Win32LabelPeer : public Win32ControlPeer, public LabelPeer {
public:
    Win32LabelPeer(Win32WidgetSet& widgets, Win32FormPeer& form, ControlEvents& events);

    void SetCaption(const std::string& caption) override { ApplyText(caption); }
    void SetColor(TColor color) override { ApplyColor(color); }
    void SetAlignment(TAlignment alignment) override;
    void SetWordWrap(bool wordWrap) override;
    void SetTransparent(bool transparent) override;
    HBRUSH OnColor(HDC dc) override;

private:
    void ApplyTextStyle();

    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool wordWrap_ = false;
    bool transparent_ = false;
};
