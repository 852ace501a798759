#pragma once

#include "check/board_model.h"

#include <array>
#include <string>

struct BoardControls;
class TControl;

// The names a screen reader gives the board's controls that no caption names: the fields ("1º CAMPO" to
// "8º CAMPO", the words of the check's warnings), the markers (their colour and the line they end) and the centre
// plate ("5"). The texts come from the string table.
std::string FieldAccessibleName(int field);
std::string MarkerAccessibleName(Layer layer, int ring);

// Gives the board window's fields, markers and centre plate those names.
void NameBoardControls(const BoardControls& board);

// What the markers show of each line now, by the colour on top at its ends: a line without markers (before a check,
// after a reset), one that sums to 15 (green, or blue over it on a win) and one that does not (red).
enum class LineState { Unchecked, Right, Wrong };
using LineStates = std::array<LineState, LineCount>; // line 1 at index 0

LineStates ReadLineStates(const BoardControls& board);
// What a screen reader tells after the check button's name: the lines that sum to 15 and those that do not, in the
// check's order of lines ("SOMAM 15: LINHA DE CIMA, ... NÃO SOMAM 15: ..."); empty before a check.
std::string CheckDescription(const LineStates& lines);
// What it tells after a field's name: each line through the field and whether it sums to 15.
std::string FieldDescription(int field, const LineStates& lines);

// Gives the check button and the fields the descriptions of the markers shown now. Called whenever the markers
// may have changed: before each message of the check, after the check and after a reset.
void DescribeBoardControls(const BoardControls& board, TControl& checkButton);
