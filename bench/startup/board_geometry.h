#pragma once

// The board window's geometry and pictures, as the reference programs of the start-up benchmark draw them: the same
// client size, the 5x5 grid of marker boxes, the centre plate, the eight fields and the four buttons.

#include <array>

namespace board_geometry {

inline constexpr int ClientWidth = 141;
inline constexpr int ClientHeight = 258;
inline constexpr char Caption[] = "KTR - ZELTA GAME";

// Left (column) and top (row) edges of the grid cells 0 to 4.
inline constexpr std::array<int, 5> GridEdge { 10, 30, 60, 90, 110 };
// Ring positions 0 to 15, clockwise from the top-left corner: grid column and row.
inline constexpr std::array<std::array<int, 2>, 16> Ring { { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 4, 1 },
    { 4, 2 }, { 4, 3 }, { 4, 4 }, { 3, 4 }, { 2, 4 }, { 1, 4 }, { 0, 4 }, { 0, 3 }, { 0, 2 }, { 0, 1 } } };
inline constexpr int RingBox = 21;

// Fields 1 to 8: grid column and row of their cells; 21 x 19 pixels each, like the centre plate at (60, 60).
inline constexpr std::array<std::array<int, 2>, 8> Field { { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 1, 2 }, { 3, 2 }, { 1, 3 },
    { 2, 3 }, { 3, 3 } } };
inline constexpr int CellWidth = 21;
inline constexpr int CellHeight = 19;

struct Button {
    const char* Caption;
    int Top;
    int Height;
    bool Bold;
};
inline constexpr int ButtonLeft = 10;
inline constexpr int ButtonWidth = 121;
inline constexpr std::array<Button, 4> Buttons { { { "SOMAR", 140, 41, true }, { "REINICIAR", 190, 21, false },
    { "AJUDA", 210, 21, false }, { "SOBRE", 230, 21, false } } };

// The ball picture: "." background BFBFBF, X black, o the layer's fill colour.
inline constexpr int BallSize = 11;
inline constexpr std::array<const char*, 11> Ball { "...........", "...XXXXX...", "..XoooooX..", ".XoooooooX.",
    ".XoooooooX.", ".XoooooooX.", ".XoooooooX.", ".XoooooooX.", "..XoooooX..", "...XXXXX...", "..........." };
inline constexpr std::array<unsigned, 3> BallFill { 0xFF0000, 0x00FF00, 0x40C0FF };

// The centre plate: X black, "." white.
inline constexpr std::array<const char*, 19> Plate { "XXXXXXXXXXXXXXXXXXXXX", "X...................X",
    "X...................X", "X.....XXXXXXXX......X", "X.....XXXXXXXX......X", "X.....XXX...........X",
    "X.....XXX...........X", "X....XXX............X", "X....XXXXXXX........X", "X....XXXXXXXXX......X",
    "X....XXX...XXX......X", "X...........XXX.....X", "X...........XXX.....X", "X....XXX....XXX.....X",
    "X....XXXX..XXX......X", "X.....XXXXXXXX......X", "X......XXXXX........X", "X...................X",
    "XXXXXXXXXXXXXXXXXXXXX" };

}
