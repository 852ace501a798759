#pragma once

#include "platform/ui/control.h"
#include "platform/ui/label_peer.h"
#include "platform/ui/property_table.h"

// A static text. With AutoSize (the default) it takes the size of its text: as wide as its longest line unless
// WordWrap, as high as its lines.
class TLabel final : public TControl {
public:
    explicit TLabel(ControlOwner& owner);
    static constexpr const char* StaticClassName = "TLabel";
    // The properties of the class in a window description, beside the common ones.
    static const PropertyTable<TControl>& Properties();

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    void Loaded() override;
    bool CanFocus() const override { return false; }

protected:
    std::unique_ptr<ControlPeer> MakePeer(WidgetSet& widgets, FormPeer& parent) override;
    void ReplayState() override;

private:
    LabelPeer* labelPeer_ = nullptr;
    void AdjustSize();

    std::string caption_;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool wordWrap_ = false;
    bool transparent_ = false;
    TColor color_ = clBtnFace;
    bool loaded_ = false;
};
