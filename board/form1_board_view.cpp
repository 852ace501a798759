#include "board/form1_board_view.h"

#include "board/unit1.h"
#include "check/board_model.h"
#include "platform/ui/dialogs.h"

namespace {

template<class T> T& ControlNamed(TForm& form, std::string_view name)
{
    auto* control = dynamic_cast<T*>(form.FindComponent(name));
    if (!control)
        throw Exception("The board window has no " + std::string(T::StaticClassName) + " " + std::string(name));
    return *control;
}

} // namespace

TEdit& Form1BoardView::Field(int field) const
{
    return ControlNamed<TEdit>(form_, FieldAt(field).Control);
}

TImage& Form1BoardView::Marker(Layer layer, int ring) const
{
    return ControlNamed<TImage>(form_, MarkerControlName(layer, ring));
}

std::string Form1BoardView::ReadFieldText(int field)
{
    return Field(field).Text();
}

void Form1BoardView::WriteFieldText(int field, const std::string& text)
{
    Field(field).SetText(text);
}

void Form1BoardView::ShowMarker(Layer layer, int ring)
{
    Marker(layer, ring).SetVisible(true);
}

void Form1BoardView::HideMarker(Layer layer, int ring)
{
    Marker(layer, ring).SetVisible(false);
}

void Form1BoardView::ShowMessage(const std::string& text)
{
    ::ShowMessage(text);
}
