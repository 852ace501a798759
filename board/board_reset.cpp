#include "board/board_reset.h"

#include "check/board_model.h"

void ResetBoard(BoardView& view)
{
    for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
        for (const RingPosition& position : Ring())
            view.HideMarker(layer, position.Index);
    for (const BoardField& field : Fields())
        view.WriteFieldText(field.Number, "");
}
