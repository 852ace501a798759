#include "tools/generators/board_pictures.h"

#include "platform/rtl/sysutils.h"

#include <cstdint>
#include <map>

namespace {

// "." background, X black, o the layer's fill.
const char* const BallMap[] = {
    "...........",
    "...XXXXX...",
    "..XoooooX..",
    ".XoooooooX.",
    ".XoooooooX.",
    ".XoooooooX.",
    ".XoooooooX.",
    ".XoooooooX.",
    "..XoooooX..",
    "...XXXXX...",
    "...........",
};

// "." white, X black: a frame and the digit 5.
const char* const CentreMap[] = {
    "XXXXXXXXXXXXXXXXXXXXX",
    "X...................X",
    "X...................X",
    "X.....XXXXXXXX......X",
    "X.....XXXXXXXX......X",
    "X.....XXX...........X",
    "X.....XXX...........X",
    "X....XXX............X",
    "X....XXXXXXX........X",
    "X....XXXXXXXXX......X",
    "X....XXX...XXX......X",
    "X...........XXX.....X",
    "X...........XXX.....X",
    "X....XXX....XXX.....X",
    "X....XXXX..XXX......X",
    "X.....XXXXXXXX......X",
    "X......XXXXX........X",
    "X...................X",
    "XXXXXXXXXXXXXXXXXXXXX",
};

template<std::size_t Rows>
DecodedBitmap FromMap(const char* const (&map)[Rows], const std::map<char, std::uint32_t>& colours)
{
    DecodedBitmap bitmap;
    bitmap.Height = static_cast<int>(Rows);
    bitmap.Width = static_cast<int>(std::char_traits<char>::length(map[0]));
    for (const char* row : map) {
        if (static_cast<int>(std::char_traits<char>::length(row)) != bitmap.Width)
            throw Exception("pixel map rows differ in length");
        for (const char* cell = row; *cell; ++cell) {
            auto colour = colours.find(*cell);
            if (colour == colours.end())
                throw Exception(std::string("pixel map holds an unknown character '") + *cell + "'");
            bitmap.Rgb.push_back(static_cast<std::uint8_t>(colour->second >> 16));
            bitmap.Rgb.push_back(static_cast<std::uint8_t>(colour->second >> 8));
            bitmap.Rgb.push_back(static_cast<std::uint8_t>(colour->second));
        }
    }
    return bitmap;
}

} // namespace

std::vector<std::pair<std::string, DecodedBitmap>> BoardPictures()
{
    const std::pair<const char*, std::uint32_t> balls[] = {
        { "ball_red.bmp", 0xFF0000 },
        { "ball_green.bmp", 0x00FF00 },
        { "ball_blue.bmp", 0x40C0FF },
    };
    std::vector<std::pair<std::string, DecodedBitmap>> pictures;
    for (auto [name, fill] : balls)
        pictures.emplace_back(name, FromMap(BallMap, { { '.', 0xBFBFBF }, { 'X', 0x000000 }, { 'o', fill } }));
    pictures.emplace_back("centre.bmp", FromMap(CentreMap, { { '.', 0xFFFFFF }, { 'X', 0x000000 } }));
    return pictures;
}
