#pragma once

#include "check/board_view.h"

struct BoardControls;

// The board view operations on the board window's controls: a field's text is the Text of its edit box, a marker
// is the visibility of its picture control (the ring table of the board model), the message is ShowMessage.
class Form1BoardView : public BoardView {
public:
    explicit Form1BoardView(const BoardControls& board)
        : board_(board)
    {
    }

    std::string ReadFieldText(int field) override;
    void WriteFieldText(int field, const std::string& text) override;
    void ShowMarker(Layer layer, int ring) override;
    void HideMarker(Layer layer, int ring) override;
    void ShowMessage(const std::string& text) override;

private:
    const BoardControls& board_;
};
