#pragma once

#include "check/board_view.h"

#include <array>
#include <string_view>

// The board model: the 3×3 board with its fixed centre, the eight fields, the eight lines in the order in which the
// check treats them, and the ring of sixteen marker positions around the board. Rows and columns of the board are 1
// to 3; the ring lies on the border cells of a 5×5 grid whose coordinates run 0 to 4, so the board's rows and
// columns are the same numbers on that grid. The model holds no state: the board's state lives in its controls.

inline constexpr int FieldCount = 8;
inline constexpr int LineCount = 8;
inline constexpr int RingSize = 16;

// The value of the centre cell, a fixed picture that is never typed in.
inline constexpr int CentreValue = 5;
inline constexpr int CentreRow = 2;
inline constexpr int CentreColumn = 2;
inline constexpr std::string_view CentreControlName = "Image33";

// A board cell other than the centre, numbered 1 to 8 in reading order.
struct BoardField {
    int Number;
    int Row;
    int Column;
    std::string_view Control;
};

// One summand of a line: a field number 1 to 8, or the centre, which enters the sum as the constant 5.
struct Summand {
    int Field;

    constexpr bool IsCentre() const { return Field == 0; }
};

inline constexpr Summand CentreSummand { 0 };

// A line of three cells; its sum is formed from left to right in the order of Summands. Its two ends are the ring
// positions where the line, prolonged by one cell in both directions, leaves the board. The check treats the first
// end before the second.
struct BoardLine {
    int Number;
    std::string_view Which;
    std::array<Summand, 3> Summands;
    int FirstEnd;
    int SecondEnd;
};

// A position of the marker ring, indexed 0 to 15 clockwise from the top-left corner of the grid, with the controls
// of its red, green and blue marker and the line that ends there.
struct RingPosition {
    int Index;
    int GridColumn;
    int GridRow;
    std::string_view Red;
    std::string_view Green;
    std::string_view Blue;
    int Line;
};

inline constexpr std::array<BoardField, FieldCount> FieldTable { {
    { 1, 1, 1, "Edit1" },
    { 2, 1, 2, "Edit2" },
    { 3, 1, 3, "Edit3" },
    { 4, 2, 1, "Edit4" },
    { 5, 2, 3, "Edit5" },
    { 6, 3, 1, "Edit6" },
    { 7, 3, 2, "Edit7" },
    { 8, 3, 3, "Edit8" },
} };

inline constexpr std::array<BoardLine, LineCount> LineTable { {
    { 1, "top row", { { { 1 }, { 2 }, { 3 } } }, 5, 15 },
    { 2, "middle row", { { { 4 }, CentreSummand, { 5 } } }, 6, 14 },
    { 3, "bottom row", { { { 6 }, { 7 }, { 8 } } }, 7, 13 },
    { 4, "left column", { { { 1 }, { 4 }, { 6 } } }, 1, 11 },
    { 5, "middle column", { { { 2 }, CentreSummand, { 7 } } }, 2, 10 },
    { 6, "right column", { { { 3 }, { 5 }, { 8 } } }, 3, 9 },
    { 7, "diagonal from top left to bottom right", { { { 1 }, CentreSummand, { 8 } } }, 0, 8 },
    { 8, "diagonal from bottom left to top right", { { { 6 }, CentreSummand, { 3 } } }, 4, 12 },
} };

inline constexpr std::array<RingPosition, RingSize> RingTable { {
    { 0, 0, 0, "Image1", "Image17", "Image34", 7 },
    { 1, 1, 0, "Image2", "Image18", "Image35", 4 },
    { 2, 2, 0, "Image3", "Image19", "Image36", 5 },
    { 3, 3, 0, "Image4", "Image20", "Image37", 6 },
    { 4, 4, 0, "Image5", "Image21", "Image38", 8 },
    { 5, 4, 1, "Image6", "Image22", "Image39", 1 },
    { 6, 4, 2, "Image7", "Image23", "Image40", 2 },
    { 7, 4, 3, "Image8", "Image24", "Image41", 3 },
    { 8, 4, 4, "Image9", "Image25", "Image42", 7 },
    { 9, 3, 4, "Image10", "Image26", "Image43", 6 },
    { 10, 2, 4, "Image11", "Image27", "Image44", 5 },
    { 11, 1, 4, "Image12", "Image28", "Image45", 4 },
    { 12, 0, 4, "Image13", "Image29", "Image46", 8 },
    { 13, 0, 3, "Image14", "Image30", "Image47", 3 },
    { 14, 0, 2, "Image15", "Image31", "Image48", 2 },
    { 15, 0, 1, "Image16", "Image32", "Image49", 1 },
} };

// The whole tables, in field, line and ring order.
constexpr const std::array<BoardField, FieldCount>& Fields()
{
    return FieldTable;
}
constexpr const std::array<BoardLine, LineCount>& Lines()
{
    return LineTable;
}
constexpr const std::array<RingPosition, RingSize>& Ring()
{
    return RingTable;
}

// One entry by its number (field 1–8, line 1–8) or index (ring 0–15). Raise Exception when it is out of range.
const BoardField& FieldAt(int number);
const BoardLine& LineAt(int number);
const RingPosition& RingAt(int index);

// The control name of the marker of a layer at a ring position ("Image1" … "Image49", without "Image33").
std::string_view MarkerControlName(Layer layer, int ring);
