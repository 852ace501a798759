#pragma once

#include "check/board_model.h"

#include <array>

class TEdit;
class TForm;
class TImage;

// The board window's controls as the board model numbers them: the field controls by field number, the markers by
// layer and ring position, and the centre plate. Resolved once, when the window is created, from the members its
// bindings fill in: the names of the board model are looked up there and nowhere else.
struct BoardControls {
    std::array<TEdit*, FieldCount> Fields {}; // field 1 at index 0
    std::array<std::array<TImage*, RingSize>, 3> Markers {}; // [layer][ring position]
    TImage* Centre = nullptr;

    TEdit& Field(int field) const;
    TImage& Marker(Layer layer, int ring) const;
};

// Reads the controls of the board model from the form's bound members. Raises Exception naming the control when the
// form binds no member of that name, when the member is empty (the description not yet read) or holds a control of
// another class.
BoardControls ResolveBoardControls(const TForm& board);
