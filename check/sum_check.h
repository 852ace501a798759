#pragma once

#include "check/board_view.h"

// The check that the check button runs: converts the eight fields, warns about a wrong total and about the digit
// 5, replaces every 5 by 0, sets the red or green markers of each line, shows the blue markers when all eight lines
// sum to 15, and ends with a message that says whether the player has won. Conversion errors (EConvertError) and
// overflow at a store to double (EOverflow) end the check where they happen and reach the caller.
void RunCheck(BoardView& view);
