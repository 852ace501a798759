// Writes the board window's pictures: the three marker balls (11 x 11) and the centre plate (21 x 19), 24-bit BMP.
//   make_board_pictures OUTPUT-FOLDER
#include "platform/rtl/sysutils.h"
#include "platform/ui/formats/bmp_encoder.h"
#include "tools/generators/picture_writer.h"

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

// Rows is deduced from the array, so the height follows the map when lines are added or removed.
// Pixels are appended from the top row down, as R, G, B.
template<std::size_t Rows>
DecodedBitmap FromMap(const char* const (&map)[Rows], const std::map<char, std::uint32_t>& colours)
{
    DecodedBitmap bitmap;
    bitmap.Height = static_cast<int>(Rows);
    bitmap.Width = static_cast<int>(std::char_traits<char>::length(map[0]));
    for (const char* row : map) {
        // The first row sets the width. A row of another length would leave Rgb with a byte count
        // that does not match Width * Height * 3, so it is refused.
        if (static_cast<int>(std::char_traits<char>::length(row)) != bitmap.Width)
            throw Exception("pixel map rows differ in length");
        for (const char* cell = row; *cell; ++cell) {
            auto colour = colours.find(*cell);
            // A mistyped character stops the generator instead of silently becoming some colour.
            if (colour == colours.end())
                throw Exception(std::string("pixel map holds an unknown character '") + *cell + "'");
            // A fill of 0x40C0FF is stored as the bytes 0x40, 0xC0, 0xFF.
            bitmap.Rgb.push_back(static_cast<std::uint8_t>(colour->second >> 16));
            bitmap.Rgb.push_back(static_cast<std::uint8_t>(colour->second >> 8));
            bitmap.Rgb.push_back(static_cast<std::uint8_t>(colour->second));
        }
    }
    return bitmap;
}

void WriteBoardPictures(const std::string& folder)
{
    const struct {
        const char* FileName;
        std::uint32_t Fill;
    } balls[] = {
        { "ball_red.bmp", 0xFF0000 },
        { "ball_green.bmp", 0x00FF00 },
        { "ball_blue.bmp", 0x40C0FF },
    };
    // The balls share one map and differ only in the colour given for 'o'; each yields 11 * 11 * 3
    // = 363 bytes before encoding.
    for (const auto& ball : balls)
        WriteGeneratedFile(folder, ball.FileName,
            EncodeBmp(FromMap(BallMap, { { '.', 0xBFBFBF }, { 'X', 0x000000 }, { 'o', ball.Fill } })));
    // Here '.' is white, not the grey of the balls, and 'o' has no entry because the map does not
    // use it.
    WriteGeneratedFile(folder, "centre.bmp", EncodeBmp(FromMap(CentreMap, { { '.', 0xFFFFFF }, { 'X', 0x000000 } })));
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, WriteBoardPictures);
}
