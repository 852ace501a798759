#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/control.h"
#include "platform/ui/image_peer.h"
#include "platform/ui/property_table.h"

// A picture control. It never takes the focus.
class TImage final : public TControl {
public:
    explicit TImage(ControlOwner& owner);
    static constexpr const char* StaticClassName = "TImage";
    // The properties of the class in a window description, beside the common ones.
    static const PropertyTable<TControl>& Properties();

    const TBitmap& Picture() const { return picture_; }
    void SetPicture(const TBitmap& picture);
    // Loads the picture from an embedded resource (the description's Picture.Bitmap).
    void LoadPicture(const std::string& resourceName);

    // The picture is drawn unscaled, at the top-left corner or, with Center, in the middle of the box.
    bool Center() const { return center_; }
    void SetCenter(bool center);
    // The box takes the picture's size when the window is created.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    void Loaded() override;
    bool CanFocus() const override { return false; }
    bool PeerCanWait() const override { return true; }

protected:
    std::unique_ptr<ControlPeer> MakePeer(WidgetSet& widgets, FormPeer& parent) override;
    void ReplayState() override;

private:
    ImagePeer* imagePeer_ = nullptr;
    TBitmap picture_;
    bool center_ = false;
    bool autoSize_ = false;
};
