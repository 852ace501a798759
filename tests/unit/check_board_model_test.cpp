#include "check/board_model.h"
#include "check/check_messages.h"
#include "platform/rtl/sysutils.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {

struct GridCell {
    int column;
    int row;
    bool operator==(const GridCell&) const = default;
};

GridCell CellOf(Summand summand)
{
    if (summand.IsCentre())
        return { CentreColumn, CentreRow };
    const BoardField& field = FieldAt(summand.Field);
    return { field.Column, field.Row };
}

GridCell RingCell(int ring)
{
    return { RingAt(ring).GridColumn, RingAt(ring).GridRow };
}

TEST(BoardModel, FieldsAreTheEightCellsAroundTheCentreInReadingOrder)
{
    int expectedNumber = 1;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            if (row == CentreRow && column == CentreColumn)
                continue;
            const BoardField& field = FieldAt(expectedNumber);
            EXPECT_EQ(field.Number, expectedNumber);
            EXPECT_EQ(field.Row, row) << "field " << expectedNumber;
            EXPECT_EQ(field.Column, column) << "field " << expectedNumber;
            EXPECT_EQ(field.Control, "Edit" + std::to_string(expectedNumber));
            ++expectedNumber;
        }
    }
    EXPECT_EQ(expectedNumber, 9);
}

TEST(BoardModel, FieldFiveIsTheRightCellOfTheMiddleRow)
{
    EXPECT_EQ(FieldAt(5).Row, 2);
    EXPECT_EQ(FieldAt(5).Column, 3);
    EXPECT_EQ(FieldAt(5).Control, "Edit5");
}

TEST(BoardModel, LinesAddInTheirFixedOrder)
{
    // Field numbers, 0 for the centre.
    const std::array<std::array<int, 3>, 8> orders { {
        { 1, 2, 3 },
        { 4, 0, 5 },
        { 6, 7, 8 },
        { 1, 4, 6 },
        { 2, 0, 7 },
        { 3, 5, 8 },
        { 1, 0, 8 },
        { 6, 0, 3 },
    } };
    for (int number = 1; number <= 8; ++number) {
        const BoardLine& line = LineAt(number);
        EXPECT_EQ(line.Number, number);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(line.Summands[i].Field, orders[number - 1][i]) << "line " << number << " summand " << i;
    }
    EXPECT_TRUE(LineAt(8).Summands[1].IsCentre());
    EXPECT_EQ(LineAt(8).Which, "diagonal from bottom left to top right");
}

TEST(BoardModel, LinesAreTheEightStraightLinesOfTheBoard)
{
    std::set<std::set<std::pair<int, int>>> seen;
    for (const BoardLine& line : Lines()) {
        const GridCell a = CellOf(line.Summands[0]);
        const GridCell b = CellOf(line.Summands[1]);
        const GridCell c = CellOf(line.Summands[2]);
        // Consecutive summands are neighbours along one direction.
        EXPECT_EQ(b.column - a.column, c.column - b.column) << "line " << line.Number;
        EXPECT_EQ(b.row - a.row, c.row - b.row) << "line " << line.Number;
        EXPECT_LE(std::abs(b.column - a.column), 1);
        EXPECT_LE(std::abs(b.row - a.row), 1);
        EXPECT_FALSE(a == b) << "line " << line.Number;
        const std::set<std::pair<int, int>> cells { { a.column, a.row }, { b.column, b.row }, { c.column, c.row } };
        seen.insert(cells);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(BoardModel, RingRunsClockwiseAroundTheBoardFromTheTopLeftCorner)
{
    EXPECT_EQ(RingCell(0), (GridCell { 0, 0 }));
    std::set<std::pair<int, int>> cells;
    for (const RingPosition& position : Ring()) {
        EXPECT_TRUE(
            position.GridColumn == 0 || position.GridColumn == 4 || position.GridRow == 0 || position.GridRow == 4)
            << "ring " << position.Index << " is not on the border";
        EXPECT_TRUE(
            position.GridColumn >= 0 && position.GridColumn <= 4 && position.GridRow >= 0 && position.GridRow <= 4);
        cells.insert({ position.GridColumn, position.GridRow });
        const GridCell here = RingCell(position.Index);
        const GridCell next = RingCell((position.Index + 1) % RingSize);
        EXPECT_EQ(std::abs(next.column - here.column) + std::abs(next.row - here.row), 1)
            << "ring " << position.Index << " and the next are not neighbours";
    }
    EXPECT_EQ(cells.size(), 16u);
    // Clockwise on screen: from the top-left corner the ring goes right along the top.
    EXPECT_EQ(RingCell(1), (GridCell { 1, 0 }));
}

TEST(BoardModel, EachRingPositionIsTheEndOfExactlyOneLine)
{
    std::array<int, RingSize> ends {};
    for (const BoardLine& line : Lines()) {
        ++ends[RingAt(line.FirstEnd).Index];
        ++ends[RingAt(line.SecondEnd).Index];
        EXPECT_EQ(RingAt(line.FirstEnd).Line, line.Number);
        EXPECT_EQ(RingAt(line.SecondEnd).Line, line.Number);
    }
    for (int ring = 0; ring < RingSize; ++ring)
        EXPECT_EQ(ends[ring], 1) << "ring " << ring;
}

TEST(BoardModel, LineEndsLieWhereTheLineLeavesTheBoardOnOppositeSides)
{
    for (const BoardLine& line : Lines()) {
        const GridCell a = CellOf(line.Summands[0]);
        const GridCell b = CellOf(line.Summands[1]);
        const GridCell c = CellOf(line.Summands[2]);
        const GridCell beforeA { 2 * a.column - b.column, 2 * a.row - b.row };
        const GridCell afterC { 2 * c.column - b.column, 2 * c.row - b.row };
        const GridCell first = RingCell(line.FirstEnd);
        const GridCell second = RingCell(line.SecondEnd);
        EXPECT_TRUE((first == beforeA && second == afterC) || (first == afterC && second == beforeA))
            << "line " << line.Number;
        // Opposite sides: one end on the left and the other on the right of the grid, or one at the top and the
        // other at the bottom.
        const bool leftAndRight = std::set { first.column, second.column } == std::set { 0, 4 };
        const bool topAndBottom = std::set { first.row, second.row } == std::set { 0, 4 };
        EXPECT_TRUE(leftAndRight || topAndBottom) << "line " << line.Number;
    }
}

TEST(BoardModel, MarkerControlsAreNumberedAlongTheRingInEachLayer)
{
    std::set<std::string_view> names { CentreControlName };
    for (int ring = 0; ring < RingSize; ++ring) {
        EXPECT_EQ(MarkerControlName(Layer::Red, ring), "Image" + std::to_string(1 + ring));
        EXPECT_EQ(MarkerControlName(Layer::Green, ring), "Image" + std::to_string(17 + ring));
        EXPECT_EQ(MarkerControlName(Layer::Blue, ring), "Image" + std::to_string(34 + ring));
        for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
            EXPECT_TRUE(names.insert(MarkerControlName(layer, ring)).second) << MarkerControlName(layer, ring);
    }
    // Image1 to Image49, the centre plate among them.
    EXPECT_EQ(names.size(), 49u);
    EXPECT_EQ(CentreControlName, "Image33");
}

TEST(BoardModel, LineEndsNameTheirGreenAndRedPairs)
{
    struct Pairs {
        const char* green[2];
        const char* red[2];
    };
    const std::array<Pairs, 8> pairs { {
        { { "Image22", "Image32" }, { "Image6", "Image16" } },
        { { "Image23", "Image31" }, { "Image7", "Image15" } },
        { { "Image24", "Image30" }, { "Image8", "Image14" } },
        { { "Image18", "Image28" }, { "Image2", "Image12" } },
        { { "Image19", "Image27" }, { "Image3", "Image11" } },
        { { "Image20", "Image26" }, { "Image4", "Image10" } },
        { { "Image17", "Image25" }, { "Image1", "Image9" } },
        { { "Image21", "Image29" }, { "Image5", "Image13" } },
    } };
    for (const BoardLine& line : Lines()) {
        const Pairs& expected = pairs[line.Number - 1];
        EXPECT_EQ(MarkerControlName(Layer::Green, line.FirstEnd), expected.green[0]) << "line " << line.Number;
        EXPECT_EQ(MarkerControlName(Layer::Green, line.SecondEnd), expected.green[1]) << "line " << line.Number;
        EXPECT_EQ(MarkerControlName(Layer::Red, line.FirstEnd), expected.red[0]) << "line " << line.Number;
        EXPECT_EQ(MarkerControlName(Layer::Red, line.SecondEnd), expected.red[1]) << "line " << line.Number;
    }
}

TEST(BoardModel, LookupsOutOfRangeRaise)
{
    EXPECT_THROW(FieldAt(0), Exception);
    EXPECT_THROW(FieldAt(9), Exception);
    EXPECT_THROW(LineAt(0), Exception);
    EXPECT_THROW(LineAt(9), Exception);
    EXPECT_THROW(RingAt(-1), Exception);
    EXPECT_THROW(RingAt(16), Exception);
    EXPECT_THROW(MarkerControlName(Layer::Blue, 16), Exception);
}

// The messages byte for byte in UTF-8, written with escapes so that a source file saved in another encoding fails.
TEST(CheckMessages, AreExactUtf8)
{
    EXPECT_EQ(TotalWarningMessage, "VOCE EST\xC3\x81 USANDO N\xC3\x9AMEROS INCORRETOS OU REPETIDOS.");
    for (int field = 1; field <= 8; ++field) {
        EXPECT_EQ(FiveWarningMessages[field - 1],
            "N\xC3\x83O UTILIZE O N\xC3\x9AMERO 5 (" + std::to_string(field) + "\xC2\xBA CAMPO).");
    }
    EXPECT_EQ(WinMessage, "PARAB\xC3\x89NS VOC\xC3\x8A ACABA DE GANHAR.");
    EXPECT_EQ(LossMessage, "N\xC3\x83O FOI DESTA VEZ. TENTE NOVAMENTE.");
    EXPECT_EQ(FiveReplacementText, "0");
}

} // namespace
