#pragma once

#include "check/board_model.h"
#include "platform/ui/graphics.h"

#include <array>
#include <string>
#include <vector>

// The board window's layout as laid out for a 13-pixel text height, written out from the grid independently of
// the window's description.

// The board window's grid: the left (and top) edge of grid column (row) 0 to 4.
inline constexpr std::array<int, 5> GridEdge { 10, 30, 60, 90, 110 };

struct Expected {
    std::string Name;
    TRect Bounds;
};

inline std::vector<Expected> ExpectedLayout()
{
    std::vector<Expected> layout;
    for (const RingPosition& position : Ring())
        for (std::string_view name : { position.Red, position.Green, position.Blue })
            layout.push_back(
                { std::string(name), { GridEdge[position.GridColumn], GridEdge[position.GridRow], 21, 21 } });
    layout.push_back({ "Image33", { 60, 60, 21, 19 } });
    for (const BoardField& field : Fields())
        layout.push_back({ std::string(field.Control), { GridEdge[field.Column], GridEdge[field.Row], 21, 19 } });
    layout.push_back({ "Button1", { 10, 140, 121, 41 } });
    layout.push_back({ "Button2", { 10, 190, 121, 21 } });
    layout.push_back({ "Button3", { 10, 210, 121, 21 } });
    layout.push_back({ "Button4", { 10, 230, 121, 21 } });
    return layout;
}
