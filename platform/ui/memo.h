#pragma once

#include "platform/ui/control.h"
#include "platform/ui/memo_peer.h"
#include "platform/ui/property_table.h"
#include "platform/ui/strings.h"

// A multi-line text. Its lines are changed through SetLines, so the peer always shows them.
class TMemo final : public TControl {
public:
    explicit TMemo(ControlOwner& owner);
    static constexpr const char* StaticClassName = "TMemo";
    // The properties of the class in a window description, beside the common ones.
    static const PropertyTable<TControl>& Properties();

    const TStrings& Lines() const { return lines_; }
    void SetLines(const TStrings& lines);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    bool CanFocus() const override { return true; }
    // Enter breaks a line in the memo.
    bool WantReturns() const override { return true; }

protected:
    std::unique_ptr<ControlPeer> MakePeer(WidgetSet& widgets, FormPeer& parent) override;
    void ReplayState() override;
    void TextChangedByUser(const std::string& text) override;

private:
    MemoPeer* memoPeer_ = nullptr;
    TStrings lines_;
    TColor color_ = clWindow;
};
