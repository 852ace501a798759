#pragma once

#include "platform/ui/button_peer.h"
#include "platform/ui/control.h"
#include "platform/ui/notify_event.h"
#include "platform/ui/property_table.h"

// A push button. It fires OnClick on a click, on Space and on Enter while it has the focus.
class TButton final : public TControl {
public:
    explicit TButton(ControlOwner& owner);
    static constexpr const char* StaticClassName = "TButton";
    // The properties of the class in a window description, beside the common ones.
    static const PropertyTable<TControl>& Properties();

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool CanFocus() const override { return true; }

    TNotifyEvent OnClick;

    // Runs OnClick as a press of the button does.
    void Click();
    bool IsPushButton() const override { return true; }
    void Press() override { Click(); }

protected:
    std::unique_ptr<ControlPeer> MakePeer(WidgetSet& widgets, FormPeer& parent) override;
    void ReplayState() override;
    void Clicked() override { Click(); }

private:
    ButtonPeer* buttonPeer_ = nullptr;
    std::string caption_;
};
