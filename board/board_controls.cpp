#include "board/board_controls.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"

#include <string>

namespace {

template<class T> T* BoundControl(const TForm& board, std::string_view name)
{
    const FormBindings::Control* binding = board.Bindings().FindControl(name);
    if (!binding)
        throw Exception(std::string(board.ClassName()) + " binds no control " + std::string(name));
    TControl* control = binding->Member(board);
    if (!control)
        throw Exception(std::string(board.ClassName()) + "::" + std::string(name) + " holds no control yet");
    auto* typed = ControlAs<T>(control);
    if (!typed)
        throw Exception(std::string(board.ClassName()) + "::" + std::string(name) + " is a " + control->ClassName()
            + ", not a " + T::StaticClassName);
    return typed;
}

std::size_t LayerIndex(Layer layer)
{
    return static_cast<std::size_t>(layer);
}

} // namespace

TEdit& BoardControls::Field(int field) const
{
    return *Fields[static_cast<std::size_t>(FieldAt(field).Number - 1)];
}

TImage& BoardControls::Marker(Layer layer, int ring) const
{
    return *Markers.at(LayerIndex(layer))[static_cast<std::size_t>(RingAt(ring).Index)];
}

BoardControls ResolveBoardControls(const TForm& board)
{
    BoardControls controls;
    for (const BoardField& field : Fields())
        controls.Fields[static_cast<std::size_t>(field.Number - 1)] = BoundControl<TEdit>(board, field.Control);
    for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
        for (const RingPosition& position : Ring())
            controls.Markers[LayerIndex(layer)][static_cast<std::size_t>(position.Index)]
                = BoundControl<TImage>(board, MarkerControlName(layer, position.Index));
    controls.Centre = BoundControl<TImage>(board, CentreControlName);
    return controls;
}
