#pragma once

#include "platform/ui/control.h"
#include "platform/ui/strings.h"

// A multi-line text. Its lines are changed through SetLines, so the peer always shows them.
class TMemo : public TControl {
public:
    explicit TMemo(ControlOwner& owner);
    static constexpr const char* StaticClassName = "TMemo";
    const char* ClassName() const override { return StaticClassName; }

    const TStrings& Lines() const { return lines_; }
    void SetLines(const TStrings& lines);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    bool CanFocus() const override { return true; }

protected:
    void ReplayState(ControlPeer& peer) override;
    void TextChangedByUser(const std::string& text) override;

private:
    TStrings lines_;
    TColor color_ = clWindow;
};
