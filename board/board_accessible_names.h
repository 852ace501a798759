#pragma once

#include <string>

struct BoardControls;
enum class Layer;

// The names a screen reader gives the board's controls that no caption names: the fields ("1º CAMPO" to
// "8º CAMPO", the words of the check's warnings), the markers (their colour and the line they end) and the centre
// plate ("5"). The texts come from the string table.
std::string FieldAccessibleName(int field);
std::string MarkerAccessibleName(Layer layer, int ring);

// Gives the board window's fields, markers and centre plate those names.
void NameBoardControls(const BoardControls& board);
