// Writes the program icon mainicon.ico: twelve opaque images, 48, 32, 24 and 16 pixels square, each at 16 colours,
// 256 colours and 32 bits. A large blue 5 fills the square; KTR runs up the left edge and GAME up the right edge,
// reading from bottom to top. The 16-colour images have a dithered white and silver ground; the others a pale grey
// ground, a one-pixel light-blue frame and a soft shadow under the digit where there is room for it.
// make_theme_icons draws the same design as paths for the larger theme icons.
//   make_icon OUTPUT-FOLDER
#include "platform/ui/formats/ico_encoder.h"
#include "tools/generators/canvas.h"
#include "tools/generators/icon_design.h"
#include "tools/generators/picture_writer.h"
#include "tools/generators/pixel_font.h"

#include <string_view>

namespace {

using namespace IconColours;

// The digit at two resolutions: the fine one for the largest image, the coarse one stretched for the others.
const std::vector<const char*> FineFive = {
    "##########",
    "##########",
    "##........",
    "##........",
    "##........",
    "########..",
    "#########.",
    ".......###",
    "........##",
    "........##",
    "##......##",
    "###....###",
    ".########.",
    "..######..",
};
const std::vector<const char*> CoarseFive = {
    "#####",
    "#....",
    "####.",
    "....#",
    "....#",
    "#...#",
    ".###.",
};
const std::vector<const char*> NarrowFive = {
    "####",
    "#...",
    "###.",
    "...#",
    "...#",
    "#..#",
    ".##.",
};

struct Box {
    int Left, Top, Width, Height;
};

// Where everything goes in an image of one size.
struct Layout {
    int Size;
    PixelFontSize Font;
    int LeftColumn; // left edge of KTR
    int RightColumn; // left edge of GAME
    const std::vector<const char*>* Digit;
    Box DigitBox;
    bool RoomForShadow;
};

const Layout Layouts[] = {
    { IconLayout48::Size, PixelFontSize::Large, IconLayout48::KtrColumn, IconLayout48::GameColumn, &FineFive,
        { IconLayout48::DigitLeft, IconLayout48::DigitTop, IconLayout48::DigitWidth, IconLayout48::DigitHeight },
        true },
    { 32, PixelFontSize::Medium, 2, 25, &CoarseFive, { 8, 2, 15, 28 }, true },
    { 24, PixelFontSize::Medium, 1, 18, &CoarseFive, { 7, 2, 10, 20 }, false },
    { 16, PixelFontSize::Small, 1, 11, &NarrowFive, { 6, 1, 4, 14 }, false },
};

// Draws text turned a quarter turn anticlockwise, so that it reads upwards, centred on the height of the canvas:
// the tops of the letters face left, the first letter is lowest.
void DrawUpward(Canvas& canvas, PixelFontSize fontSize, std::string_view text, int left, std::uint32_t colour)
{
    PixelFont font = FontMetrics(fontSize);
    constexpr int gap = 1;
    int length = static_cast<int>(text.size()) * (font.Width + gap) - gap;
    int bottom = (canvas.Height() - length) / 2 + length - 1;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::vector<const char*>& glyph = Glyph(fontSize, text[index]);
        int start = bottom - static_cast<int>(index) * (font.Width + gap);
        for (int row = 0; row < font.Height; ++row)
            for (int column = 0; column < font.Width; ++column)
                if (glyph[row][column] == '#')
                    canvas.Set(left + row, start - column, colour);
    }
}

Canvas DrawImage(const Layout& layout, int bitCount)
{
    bool sixteenColours = bitCount == 4;
    Canvas canvas(layout.Size, layout.Size, PaleGrey);
    if (sixteenColours) {
        for (int y = 0; y < layout.Size; ++y)
            for (int x = 0; x < layout.Size; ++x)
                canvas.Set(x, y, (x + y) % 2 == 0 ? White : Silver);
    } else {
        canvas.DrawFrame(LightBlue);
    }
    const Box& box = layout.DigitBox;
    if (!sixteenColours && layout.RoomForShadow)
        canvas.DrawMap(*layout.Digit, box.Left + 1, box.Top + 1, box.Width, box.Height, Shadow);
    canvas.DrawMap(*layout.Digit, box.Left, box.Top, box.Width, box.Height, Blue);
    DrawUpward(canvas, layout.Font, "KTR", layout.LeftColumn, Navy);
    DrawUpward(canvas, layout.Font, "GAME", layout.RightColumn, Navy);
    return canvas;
}

void WriteIcon(const std::string& folder)
{
    std::vector<IconImage> images;
    for (const Layout& layout : Layouts)
        for (int bitCount : { 4, 8, 32 })
            images.push_back(
                IconImage { layout.Size, layout.Size, bitCount, DrawImage(layout, bitCount).OpaqueRgba() });
    WriteGeneratedFile(folder, "mainicon.ico", EncodeIco(images));
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, WriteIcon);
}
