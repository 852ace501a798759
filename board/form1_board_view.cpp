#include "board/form1_board_view.h"

#include "board/board_accessible_names.h"
#include "board/board_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"

std::string Form1BoardView::ReadFieldText(int field)
{
    return board_.Field(field).Text();
}

void Form1BoardView::WriteFieldText(int field, const std::string& text)
{
    board_.Field(field).SetText(text);
}

void Form1BoardView::ShowMarker(Layer layer, int ring)
{
    board_.Marker(layer, ring).SetVisible(true);
}

void Form1BoardView::HideMarker(Layer layer, int ring)
{
    board_.Marker(layer, ring).SetVisible(false);
}

void Form1BoardView::ShowMessage(const std::string& text)
{
    DescribeBoardControls(board_, checkButton_);
    ::ShowMessage(text);
}
