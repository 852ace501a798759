// The reset's order of operations, through the recording view of the check's tests (no display needed).
#include "board/board_reset.h"
#include "check/board_model.h"
#include "tests/unit/check_recording_view.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The trace with each marker named by its control ("hide red 0" becomes "hide Image1").
std::vector<std::string> ByControlNames(const std::string& trace)
{
    std::vector<std::string> lines;
    std::istringstream calls(trace);
    std::string call;
    while (std::getline(calls, call)) {
        std::istringstream words(call);
        std::string verb, layer;
        int ring = -1;
        if ((call.rfind("hide ", 0) == 0 || call.rfind("show ", 0) == 0) && words >> verb >> layer >> ring) {
            for (Layer candidate : { Layer::Red, Layer::Green, Layer::Blue })
                if (RecordingView::LayerName(candidate) == layer)
                    call = verb + " " + std::string(MarkerControlName(candidate, ring));
        }
        lines.push_back(call);
    }
    return lines;
}

TEST(BoardReset, HidesImage1ToImage32ThenImage34ToImage49ThenEmptiesEdit1ToEdit8)
{
    RecordingView view({ "2", "7", "6", "9", "1", "4", "3", "8" });
    ResetBoard(view);
    std::vector<std::string> expected;
    for (int image = 1; image <= 49; ++image)
        if (image != 33)
            expected.push_back("hide Image" + std::to_string(image));
    for (int field = 1; field <= 8; ++field)
        expected.push_back("write " + std::to_string(field) + " ");
    EXPECT_EQ(ByControlNames(view.Trace()), expected);
    for (int field = 1; field <= 8; ++field)
        EXPECT_EQ(view.FieldText(field), "") << field;
}

} // namespace
