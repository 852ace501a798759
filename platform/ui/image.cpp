#include "platform/ui/image.h"

#include "platform/ui/widgetset.h"

TImage::TImage(ControlOwner& owner)
    : TControl(owner, StaticClassName)
{
    SetBoundsRect({ 0, 0, 105, 105 });
    SetTabStop(false);
}

void TImage::SetPicture(const TBitmap& picture)
{
    picture_ = picture;
    if (imagePeer_)
        imagePeer_->SetPicture(picture_.Empty() ? nullptr : &picture_.Image(), center_);
}

void TImage::LoadPicture(const std::string& resourceName)
{
    TBitmap picture;
    picture.LoadFromResourceName(resourceName);
    SetPicture(picture);
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    if (imagePeer_)
        imagePeer_->SetPicture(picture_.Empty() ? nullptr : &picture_.Image(), center_);
}

void TImage::Loaded()
{
    // The picture is unscaled, so the box takes its size in screen pixels, after the window's scaling.
    if (autoSize_ && !picture_.Empty())
        SetBoundsRect({ Left(), Top(), picture_.Width(), picture_.Height() });
}

std::unique_ptr<ControlPeer> TImage::MakePeer(WidgetSet& widgets, FormPeer& parent)
{
    auto peer = widgets.CreateImage(parent, *this, Place());
    imagePeer_ = peer.get();
    return peer;
}

void TImage::ReplayState()
{
    imagePeer_->SetPicture(picture_.Empty() ? nullptr : &picture_.Image(), center_);
}

const PropertyTable<TControl>& TImage::Properties()
{
    static const PropertyTable<TControl> table {
        { "Picture.Bitmap",
            [](TControl& control, const DescriptionValue& value, const PropertyContext& context) {
                std::string name = StringValue(value, context);
                try {
                    static_cast<TImage&>(control).LoadPicture(name);
                } catch (const Exception& error) {
                    context.Fail(error.Message());
                }
            } },
        { "Center", BooleanProperty<TImage>(&TImage::SetCenter) },
        { "AutoSize", BooleanProperty<TImage>(&TImage::SetAutoSize) },
    };
    return table;
}
