#pragma once

#include "check/board_view.h"

class TEdit;
class TForm1;
class TImage;

// The board view operations on the board window's controls: a field's text is the Text of its edit box, a marker
// is the visibility of its picture control (the ring table of the board model), the message is ShowMessage.
class Form1BoardView : public BoardView {
public:
    explicit Form1BoardView(TForm1& form)
        : form_(form)
    {
    }

    std::string ReadFieldText(int field) override;
    void WriteFieldText(int field, const std::string& text) override;
    void ShowMarker(Layer layer, int ring) override;
    void HideMarker(Layer layer, int ring) override;
    void ShowMessage(const std::string& text) override;

private:
    TEdit& Field(int field) const;
    TImage& Marker(Layer layer, int ring) const;

    TForm1& form_;
};
