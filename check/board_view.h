#pragma once

#include <string>

// The three marker layers of the ring.
enum class Layer { Red, Green, Blue };

// The operations through which the check reads and changes the board.
class BoardView {
public:
    virtual ~BoardView() = default;

    // The current text of field 1 to 8.
    virtual std::string ReadFieldText(int field) = 0;
    // Sets the text of field 1 to 8; the field shows it at once.
    virtual void WriteFieldText(int field, const std::string& text) = 0;
    // Shows or hides the marker of a layer at ring position 0 to 15.
    virtual void ShowMarker(Layer layer, int ring) = 0;
    virtual void HideMarker(Layer layer, int ring) = 0;
    // Shows the text in the modal message box; returns when the player has dismissed it.
    virtual void ShowMessage(const std::string& text) = 0;
};
