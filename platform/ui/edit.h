#pragma once

#include "platform/ui/control.h"
#include "platform/ui/edit_peer.h"
#include "platform/ui/property_table.h"

enum class TEditCharCase { ecNormal, ecUpperCase };

// A single-line edit field.
class TEdit final : public TControl {
public:
    explicit TEdit(ControlOwner& owner);
    static constexpr const char* StaticClassName = "TEdit";
    // The properties of the class in a window description, beside the common ones.
    static const PropertyTable<TControl>& Properties();

    // The text, UTF-8; follows what the player types.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase charCase);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The height follows the font: its text height plus 6 pixels for the border, settled at creation.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    bool CanFocus() const override { return true; }
    void Loaded() override;

protected:
    std::unique_ptr<ControlPeer> MakePeer(WidgetSet& widgets, FormPeer& parent) override;
    void ReplayState() override;
    void TextChangedByUser(const std::string& text) override { text_ = text; }

private:
    EditPeer* editPeer_ = nullptr;
    std::string text_;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    bool ctl3D_ = true;
    TColor color_ = clWindow;
    bool autoSize_ = true;
};
