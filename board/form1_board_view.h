#pragma once

#include "check/board_view.h"

struct BoardControls;
class TControl;

// The board view operations on the board window's controls: a field's text is the Text of its edit box, a marker
// is the visibility of its picture control (the ring table of the board model), the message is ShowMessage. Before
// each message the check button and the fields are given the descriptions of the markers shown, so that a screen
// reader tells the lines' results when the focus comes back to them.
class Form1BoardView : public BoardView {
public:
    Form1BoardView(const BoardControls& board, TControl& checkButton)
        : board_(board)
        , checkButton_(checkButton)
    {
    }

    std::string ReadFieldText(int field) override;
    void WriteFieldText(int field, const std::string& text) override;
    void ShowMarker(Layer layer, int ring) override;
    void HideMarker(Layer layer, int ring) override;
    void ShowMessage(const std::string& text) override;

private:
    const BoardControls& board_;
    TControl& checkButton_;
};
