/*
 * Holds hand-drawn letters as text rows in one table per size, and answers two questions about
 * them: how big a glyph is and what its rows are. FontMetrics and the tables are kept in step by
 * hand, so a changed glyph size must be changed in both. The tables are built during static
 * initialization, so Glyph must not be called from another file's static initializers.
 */
#include "tools/generators/pixel_font.h"

#include "platform/rtl/sysutils.h"

#include <map>

namespace {

using Glyphs = std::map<char, std::vector<const char*>>;

// Each glyph needs as many strings as the height and as many characters per string as the width:
// 'T' here is 4 rows of 3, matching { 3, 4 } in FontMetrics.
const Glyphs SmallGlyphs = {
    { 'A', { ".#.", "#.#", "###", "#.#" } },
    { 'E', { "###", "##.", "#..", "###" } },
    { 'G', { ".##", "#..", "#.#", ".##" } },
    { 'K', { "#.#", "##.", "##.", "#.#" } },
    { 'M', { "#.#", "###", "#.#", "#.#" } },
    { 'R', { "##.", "#.#", "##.", "#.#" } },
    { 'T', { "###", ".#.", ".#.", ".#." } },
};

const Glyphs MediumGlyphs = {
    { 'A', { ".#.", "#.#", "###", "#.#", "#.#" } },
    { 'E', { "###", "#..", "##.", "#..", "###" } },
    { 'G', { ".##", "#..", "#.#", "#.#", ".##" } },
    { 'K', { "#.#", "##.", "#..", "##.", "#.#" } },
    { 'M', { "#.#", "###", "###", "#.#", "#.#" } },
    { 'R', { "##.", "#.#", "##.", "#.#", "#.#" } },
    { 'T', { "###", ".#.", ".#.", ".#.", ".#." } },
};

const Glyphs LargeGlyphs = {
    { 'A', { ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#" } },
    { 'E', { "#####", "#....", "#....", "####.", "#....", "#....", "#####" } },
    { 'G', { ".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###." } },
    { 'K', { "#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#" } },
    { 'M', { "#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#" } },
    { 'R', { "####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#" } },
    { 'T', { "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.." } },
};

} // namespace

PixelFont FontMetrics(PixelFontSize size)
{
    switch (size) {
    case PixelFontSize::Small:
        return { 3, 4 };
    case PixelFontSize::Medium:
        return { 3, 5 };
    case PixelFontSize::Large:
        return { 5, 7 };
    }
    throw Exception("unknown pixel font size");
}

const std::vector<const char*>& Glyph(PixelFontSize size, char letter)
{
    const Glyphs& glyphs = size == PixelFontSize::Small ? SmallGlyphs
        : size == PixelFontSize::Medium                 ? MediumGlyphs
                                                        : LargeGlyphs;
    // The tables are const, so a missing letter cannot be inserted by lookup; lowercase 'a' is not
    // found and raises.
    auto found = glyphs.find(letter);
    if (found == glyphs.end())
        throw Exception(std::string("the icon font has no letter '") + letter + "'");
    // Refers into the table itself, so it stays valid until static destruction.
    return found->second;
}
