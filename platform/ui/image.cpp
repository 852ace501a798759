#include "platform/ui/image.h"

#include "platform/ui/class_registry.h"

TImage::TImage(ControlOwner& owner)
    : TControl(owner, ControlKind::Image)
{
    SetBoundsRect({ 0, 0, 105, 105 });
    SetTabStop(false);
}

void TImage::SetPicture(const TBitmap& picture)
{
    picture_ = picture;
    if (HasPeer())
        Peer()->SetPicture(picture_.Empty() ? nullptr : &picture_.Image(), center_);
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
    if (HasPeer())
        Peer()->SetPicture(picture_.Empty() ? nullptr : &picture_.Image(), center_);
}

void TImage::Loaded()
{
    // The picture is unscaled, so the box takes its size in screen pixels, after the window's scaling.
    if (autoSize_ && !picture_.Empty())
        SetBoundsRect({ Left(), Top(), picture_.Width(), picture_.Height() });
}

void TImage::ReplayState(ControlPeer& peer)
{
    peer.SetPicture(picture_.Empty() ? nullptr : &picture_.Image(), center_);
}

REGISTER_CONTROL(TImage,
    {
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
    });
