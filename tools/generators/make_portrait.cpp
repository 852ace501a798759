// Writes portrait.bmp, the about window's 96 x 115 true-colour picture: a faceless, geometric bust built from flat
// shaded ellipses and rectangles in front of a ring, on a vertical gradient. Integer arithmetic only, so that every
// build writes the same bytes.
//   make_portrait OUTPUT-FOLDER
#include "platform/ui/formats/bmp_encoder.h"
#include "tools/generators/canvas.h"
#include "tools/generators/picture_writer.h"

namespace {

constexpr int Width = 96;
constexpr int Height = 115;

// An ellipse whose centre lies on the corner between four pixels, so that it is symmetric in whole pixels.
struct Ellipse {
    int CentreX, CentreY, RadiusX, RadiusY;

    bool Contains(int x, int y) const
    {
        // In half pixels: a pixel's centre is at 2x + 1.
        long long dx = 2LL * x + 1 - 2LL * CentreX;
        long long dy = 2LL * y + 1 - 2LL * CentreY;
        long long rx = 2LL * RadiusX;
        long long ry = 2LL * RadiusY;
        return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
    }
};

std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// Between two colours, step of steps.
std::uint32_t Blend(std::uint32_t from, std::uint32_t to, int step, int steps)
{
    auto channel = [&](int shift) {
        int a = static_cast<int>((from >> shift) & 0xFF);
        int b = static_cast<int>((to >> shift) & 0xFF);
        return a + (b - a) * step / steps;
    };
    return Rgb(channel(16), channel(8), channel(0));
}

// Two tones split at the vertical through the centre, lit from the left.
std::uint32_t Faceted(int x, int centreX, std::uint32_t lit, std::uint32_t shaded)
{
    return x < centreX ? lit : shaded;
}

void WritePortrait(const std::string& folder)
{
    const std::uint32_t top = Rgb(22, 40, 84);
    const std::uint32_t bottom = Rgb(96, 58, 124);
    const Ellipse ringOuter { 48, 44, 40, 40 };
    const Ellipse ringInner { 48, 44, 36, 36 };
    const Ellipse shoulders { 48, 122, 47, 38 };
    const Ellipse hair { 48, 40, 22, 27 };
    const Ellipse face { 48, 46, 17, 22 };

    Canvas canvas(Width, Height, top);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            int fromMiddle = x < 48 ? 47 - x : x - 48;
            std::uint32_t colour = Blend(top, bottom, y, Height - 1);
            if (ringOuter.Contains(x, y) && !ringInner.Contains(x, y))
                colour = Blend(colour, Rgb(230, 200, 120), 1, 2);
            if (shoulders.Contains(x, y))
                colour = Faceted(x, 48, Rgb(178, 62, 66), Rgb(132, 42, 54));
            // The collar: a V from the shoulder line down to a point, the neck showing inside it.
            bool collar = y >= 82 && y <= 100 && fromMiddle <= (100 - y) * 2 / 3 + 2;
            bool neckOpening = y >= 82 && fromMiddle <= (96 - y) * 2 / 3 - 2;
            if (collar)
                colour = Faceted(x, 48, Rgb(238, 234, 222), Rgb(206, 202, 192));
            bool neck = (fromMiddle < 8 && y >= 58 && y < 84) || neckOpening;
            if (neck)
                colour = Faceted(x, 48, Rgb(206, 166, 132), Rgb(174, 136, 108));
            if (hair.Contains(x, y) && y <= 52)
                colour = Faceted(x, 52, Rgb(58, 44, 52), Rgb(38, 28, 36));
            if (face.Contains(x, y) && y >= 28)
                colour = Faceted(x, 48, Rgb(226, 190, 154), Rgb(194, 158, 124));
            canvas.Set(x, y, colour);
        }

    DecodedBitmap bitmap { Width, Height, canvas.Rgb() };
    WriteGeneratedFile(folder, "portrait.bmp", EncodeBmp(bitmap));
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, WritePortrait);
}
