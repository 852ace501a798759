#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Builders of the traces that a RecordingView should hold after a check, spelled out independently of the board
// model's tables, so that a wrong table shows up as a wrong trace.
namespace expected {

// The ends of line 1 to 8 (first, second) as ring indices.
inline constexpr std::array<std::pair<int, int>, 8> LineEnds { {
    { 5, 15 },
    { 6, 14 },
    { 7, 13 },
    { 1, 11 },
    { 2, 10 },
    { 3, 9 },
    { 0, 8 },
    { 4, 12 },
} };

// Reads of fields 1 to count.
inline std::string Reads(int count = 8)
{
    std::string trace;
    for (int field = 1; field <= count; ++field)
        trace += "read " + std::to_string(field) + "\n";
    return trace;
}

inline std::string Message(std::string_view text)
{
    return "message " + std::string(text) + "\n";
}

inline std::string Write(int field, std::string_view text)
{
    return "write " + std::to_string(field) + " " + std::string(text) + "\n";
}

// The marker calls of step 6, one letter per line 1 to 8: G for a line that sums to 15, R for one that does not.
inline std::string LineMarkers(std::string_view colours)
{
    if (colours.size() != 8)
        throw std::logic_error("LineMarkers takes eight letters");
    std::string trace;
    for (int line = 0; line < 8; ++line) {
        const auto [first, second] = LineEnds[line];
        const bool right = colours[line] == 'G';
        if (!right && colours[line] != 'R')
            throw std::logic_error("LineMarkers takes G or R");
        const std::string green = right ? "show green " : "hide green ";
        const std::string red = right ? "hide red " : "show red ";
        trace += green + std::to_string(first) + "\n" + green + std::to_string(second) + "\n";
        trace += red + std::to_string(first) + "\n" + red + std::to_string(second) + "\n";
    }
    return trace;
}

// The sixteen blue markers of a win, in ring order.
inline std::string BlueMarkers()
{
    std::string trace;
    for (int ring = 0; ring < 16; ++ring)
        trace += "show blue " + std::to_string(ring) + "\n";
    return trace;
}

} // namespace expected
