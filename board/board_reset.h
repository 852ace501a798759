#pragma once

#include "check/board_view.h"

// The reset command: hides the red markers, then the green, then the blue, each along the ring (Image1 to Image32,
// then Image34 to Image49; the centre plate stays), then empties the fields 1 to 8 in this order.
void ResetBoard(BoardView& view);
