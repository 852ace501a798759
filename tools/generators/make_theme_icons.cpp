// Writes the theme icons larger than the images of mainicon.ico, drawn as paths with cairo from the same design
// (the 48-pixel layout of icon_design.h): THEME_DIR/<N>x<N>/apps/NAME.png for 64, 128 and 256 pixels and
// THEME_DIR/scalable/apps/NAME.svg. A large blue 5 with its soft shadow fills a pale grey square in a light-blue
// frame; KTR runs up the left edge and GAME up the right edge in navy, letters drawn as strokes where the pixel
// font has its pixels, so that every size is sharp rather than a blown-up pixel image.
//   make_theme_icons THEME_DIR NAME
#include "platform/rtl/sysutils.h"
#include "tools/generators/icon_design.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int PixelSizes[] = { 64, 128, 256 };
// The SVG's own size in pixels; it scales to any size.
constexpr int ScalableSize = 256;

struct Point {
    double X, Y;
};
using Stroke = std::vector<Point>;

// The letters of KTR and GAME as strokes one unit wide through the centres of the large pixel font's pixels
// (5 wide, 7 high, y downwards).
std::vector<Stroke> LetterStrokes(char letter)
{
    switch (letter) {
    case 'K':
        return { { { 0.5, 0.5 }, { 0.5, 6.5 } }, { { 4.5, 0.5 }, { 1.0, 3.5 }, { 4.5, 6.5 } } };
    case 'T':
        return { { { 0.5, 0.5 }, { 4.5, 0.5 } }, { { 2.5, 0.5 }, { 2.5, 6.5 } } };
    case 'R':
        return { { { 0.5, 6.5 }, { 0.5, 0.5 }, { 3.5, 0.5 }, { 4.5, 1.5 }, { 4.5, 2.5 }, { 3.5, 3.5 }, { 0.5, 3.5 } },
            { { 2.5, 3.5 }, { 4.5, 6.5 } } };
    case 'G':
        return { { { 4.5, 1.5 }, { 3.5, 0.5 }, { 1.5, 0.5 }, { 0.5, 1.5 }, { 0.5, 5.5 }, { 1.5, 6.5 }, { 3.5, 6.5 },
            { 4.5, 5.5 }, { 4.5, 3.5 }, { 2.5, 3.5 } } };
    case 'A':
        return { { { 0.5, 6.5 }, { 0.5, 1.5 }, { 1.5, 0.5 }, { 3.5, 0.5 }, { 4.5, 1.5 }, { 4.5, 6.5 } },
            { { 0.5, 3.5 }, { 4.5, 3.5 } } };
    case 'M':
        return { { { 0.5, 6.5 }, { 0.5, 0.5 }, { 2.5, 3.0 }, { 4.5, 0.5 }, { 4.5, 6.5 } } };
    case 'E':
        return { { { 4.5, 0.5 }, { 0.5, 0.5 }, { 0.5, 6.5 }, { 4.5, 6.5 } }, { { 0.5, 3.5 }, { 3.5, 3.5 } } };
    }
    throw Exception(std::string("the theme icons have no letter '") + letter + "'");
}

void SetColour(cairo_t* cr, std::uint32_t colour)
{
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
}

// The 5 in the digit box of the 48-pixel layout: the top bar, the stem, the middle bar and the bowl, one stroke
// a fifth of the box wide.
void DigitPath(cairo_t* cr, double dx, double dy)
{
    using namespace IconLayout48;
    const double width = DigitWidth / 5.0;
    const double half = width / 2;
    const double right = DigitLeft + DigitWidth;
    const double bottom = DigitTop + DigitHeight;
    // The middle bar lies where the fine pixel 5 of the 48-pixel image has it, six fourteenths down.
    const double middle = DigitTop + DigitHeight * 6.0 / 14;
    const double radius = (bottom - half - middle) / 2;
    const double centreX = right - half - radius;
    const double centreY = middle + radius;
    cairo_new_path(cr);
    cairo_move_to(cr, right + dx, DigitTop + half + dy);
    cairo_line_to(cr, DigitLeft + half + dx, DigitTop + half + dy);
    cairo_line_to(cr, DigitLeft + half + dx, middle + dy);
    cairo_line_to(cr, centreX + dx, middle + dy);
    cairo_arc(cr, centreX + dx, centreY + dy, radius, -std::numbers::pi / 2, std::numbers::pi * 5 / 6);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// Text reading upwards, centred on the height as make_icon centres it: the tops of the letters face left, the
// first letter is lowest, one unit between letters.
void DrawUpward(cairo_t* cr, std::string_view text, int left)
{
    constexpr int letterWidth = 5, gap = 1;
    const int length = static_cast<int>(text.size()) * (letterWidth + gap) - gap;
    const int bottom = (IconLayout48::Size - length) / 2 + length;
    SetColour(cr, IconColours::Navy);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (std::size_t index = 0; index < text.size(); ++index) {
        cairo_save(cr);
        cairo_translate(cr, left, bottom - static_cast<double>(index) * (letterWidth + gap));
        cairo_rotate(cr, -std::numbers::pi / 2);
        for (const Stroke& stroke : LetterStrokes(text[index])) {
            cairo_new_path(cr);
            cairo_move_to(cr, stroke.front().X, stroke.front().Y);
            for (std::size_t point = 1; point < stroke.size(); ++point)
                cairo_line_to(cr, stroke[point].X, stroke[point].Y);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

// The icon on a square of `size` pixels. The frame is a whole number of pixels wide in a pixel image, so that it
// stays sharp, and exactly one unit of the layout in the scalable one.
void DrawIcon(cairo_t* cr, int size, bool wholePixelFrame)
{
    const double unit = static_cast<double>(size) / IconLayout48::Size;
    SetColour(cr, IconColours::PaleGrey);
    cairo_paint(cr);
    const double frame = wholePixelFrame ? std::max(1.0, std::round(unit)) : unit;
    SetColour(cr, IconColours::LightBlue);
    cairo_set_line_width(cr, frame);
    cairo_rectangle(cr, frame / 2, frame / 2, size - frame, size - frame);
    cairo_stroke(cr);

    cairo_save(cr);
    cairo_scale(cr, unit, unit);
    SetColour(cr, IconColours::Shadow);
    DigitPath(cr, 1, 1);
    cairo_stroke(cr);
    SetColour(cr, IconColours::Blue);
    DigitPath(cr, 0, 0);
    cairo_stroke(cr);
    DrawUpward(cr, "KTR", IconLayout48::KtrColumn);
    DrawUpward(cr, "GAME", IconLayout48::GameColumn);
    cairo_restore(cr);
}

void Check(cairo_status_t status, const std::string& what)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw Exception(what + ": " + cairo_status_to_string(status));
}

void WritePng(const std::filesystem::path& path, int size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawIcon(cr, size, true);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    Check(status, "cannot write " + path.string());
}

void WriteSvg(const std::filesystem::path& path)
{
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), ScalableSize, ScalableSize);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    DrawIcon(cr, ScalableSize, false);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    Check(status, "cannot write " + path.string());
}

std::filesystem::path AppsFolder(const std::filesystem::path& themeDir, const std::string& sizeName)
{
    std::filesystem::path folder = themeDir / sizeName / "apps";
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteThemeIcons(int argc, char** argv)
{
    if (argc != 3)
        throw Exception("usage: make_theme_icons THEME_DIR NAME");
    const std::filesystem::path themeDir = argv[1];
    const std::string name = argv[2];
    for (int size : PixelSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        WritePng(AppsFolder(themeDir, sizeName) / (name + ".png"), size);
    }
    WriteSvg(AppsFolder(themeDir, "scalable") / (name + ".svg"));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        WriteThemeIcons(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_theme_icons: %s\n", error.what());
        return 1;
    }
}
