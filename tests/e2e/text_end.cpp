/*
 * Finds the last glyph of a message's last line by separating ink from ground and projecting the
 * ink onto rows, then columns. The commonest colour sets the ink threshold, inked rows form bands,
 * and inked columns within the second band from the bottom form glyphs. The size and position of
 * the rightmost glyph decide the answer. The threshold and the first text column must be settled
 * before any ink is looked for.
 */
#include "text_end.h"

#include "window_image.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

int Luminance(std::uint32_t pixel)
{
    // The weights add up to 1000, so the result stays within 0 to 255, with white at 255.
    return (299 * static_cast<int>((pixel >> 16) & 0xFF) + 587 * static_cast<int>((pixel >> 8) & 0xFF)
               + 114 * static_cast<int>(pixel & 0xFF))
        / 1000;
}

bool IsStopRed(std::uint32_t pixel)
{
    return (pixel >> 16 & 0xFF) > 0xC0 && (pixel >> 8 & 0xFF) < 0x50;
}

// Runs of consecutive true entries, as [first, last] pairs.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& marks)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
        if (!marks[i])
            continue;
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    return runs;
}

}

std::string DescribeTextEnd(const WindowImage& image)
{
    int width = image.Width(), height = image.Height();
    // The ground is the box's most common colour; ink is clearly darker than it (antialiased fringes are not).
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[image.Pixel(x, y)];
    std::uint32_t ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most)
            std::tie(ground, most) = std::pair { colour, count };
    // A white ground puts the limit at 207. With a ground of luminance 48 or less no pixel counts
    // as ink, and the result is that no line was found.
    int inkBelow = Luminance(ground) - 48;

    // The text starts right of the stop icon, if there is one.
    int firstColumn = 0;
    // A rightmost red pixel in column 40 gives 44, which also leaves out the three columns beside
    // the icon.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (IsStopRed(image.Pixel(x, y)) && x + 4 > firstColumn)
                firstColumn = x + 4;
    auto ink = [&](int x, int y) { return x >= firstColumn && Luminance(image.Pixel(x, y)) < inkBelow; };

    std::vector<bool> inkRows(height, false);
    for (int y = 0; y < height; ++y)
        for (int x = firstColumn; x < width && !inkRows[y]; ++x)
            inkRows[y] = ink(x, y);
    auto bands = Runs(inkRows);
    // The last band of rows is the OK button; the one above it, the text's last line.
    if (bands.size() < 2)
        return "no line of text above the button";
    auto [top, bottom] = bands[bands.size() - 2];

    std::vector<bool> inkColumns(width, false);
    for (int x = firstColumn; x < width; ++x)
        for (int y = top; y <= bottom && !inkColumns[x]; ++y)
            inkColumns[x] = ink(x, y);
    auto glyphs = Runs(inkColumns);
    // Every row of the band has ink at or after firstColumn, so there is at least one run and
    // back() is valid. Letters that touch share a run and count as one glyph.
    auto [left, right] = glyphs.back();
    int glyphTop = bottom, glyphBottom = top;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (ink(x, y)) {
                glyphTop = std::min(glyphTop, y);
                glyphBottom = std::max(glyphBottom, y);
            }
        }
    }
    int glyphWidth = right - left + 1, glyphHeight = glyphBottom - glyphTop + 1;
    // In a line of rows 100 to 112, a 2x2 dot starting at row 109 passes, as it lies below the
    // middle row 106; an equally small mark near the top does not.
    if (glyphWidth <= 3 && glyphHeight <= 3 && glyphTop > (top + bottom) / 2)
        return "full-stop";
    return "the last line (rows " + std::to_string(top) + " to " + std::to_string(bottom) + ") ends with a "
        + std::to_string(glyphWidth) + "x" + std::to_string(glyphHeight) + " glyph at " + std::to_string(left) + ","
        + std::to_string(glyphTop) + ", not with a full stop";
}
