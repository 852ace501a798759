#include "check/board_model.h"

#include "platform/rtl/sysutils.h"

#include <string>

const BoardField& FieldAt(int number)
{
    if (number < 1 || number > FieldCount)
        throw Exception("There is no field " + std::to_string(number) + "; the fields are 1 to 8");
    return FieldTable[number - 1];
}

const BoardLine& LineAt(int number)
{
    if (number < 1 || number > LineCount)
        throw Exception("There is no line " + std::to_string(number) + "; the lines are 1 to 8");
    return LineTable[number - 1];
}

const RingPosition& RingAt(int index)
{
    if (index < 0 || index >= RingSize)
        throw Exception("There is no ring position " + std::to_string(index) + "; the ring runs 0 to 15");
    return RingTable[index];
}

std::string_view MarkerControlName(Layer layer, int ring)
{
    const RingPosition& position = RingAt(ring);
    switch (layer) {
    case Layer::Red:
        return position.Red;
    case Layer::Green:
        return position.Green;
    case Layer::Blue:
        return position.Blue;
    }
    throw Exception("Unknown marker layer " + std::to_string(static_cast<int>(layer)));
}
