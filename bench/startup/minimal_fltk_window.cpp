// The toolkit's floor for the start-up benchmark: a plain FLTK window with the controls of the board window (48
// hidden marker pictures and the centre plate, 8 inputs, 4 buttons) at the same places, built in code, with no
// component layer, no window description and no picture decoding. It runs until it is closed or killed.
//
//   zelta-minimal-fltk-window              as an everyday FLTK program: FLTK opens the display (and sets LC_CTYPE
//                                          from the environment, so the input method reads the locale's compose
//                                          tables), the default sans face, show(argc, argv)
//   zelta-minimal-fltk-window --like-game  the start-up the game does: the display opened without touching the
//                                          locale, the bitmap dialog face of fonts-wine added to fontconfig

#include "board_geometry.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <array>
#include <cstdio>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <vector>

namespace {

using namespace board_geometry;

// Keeps the pixels alive for as long as the images that point at them.
struct Picture {
    std::vector<unsigned char> Rgb;
    Fl_RGB_Image* Image = nullptr;
};

template<std::size_t Rows>
Picture MakePicture(const std::array<const char*, Rows>& map, int width, unsigned ground, unsigned ink, unsigned fill)
{
    Picture picture;
    for (const char* row : map) {
        for (int x = 0; x < width; ++x) {
            unsigned colour = row[x] == 'X' ? ink : row[x] == 'o' ? fill : ground;
            picture.Rgb.push_back(static_cast<unsigned char>(colour >> 16));
            picture.Rgb.push_back(static_cast<unsigned char>(colour >> 8));
            picture.Rgb.push_back(static_cast<unsigned char>(colour));
        }
    }
    picture.Image = new Fl_RGB_Image(picture.Rgb.data(), width, static_cast<int>(Rows), 3);
    return picture;
}

}

// The display and the dialog face as the game sets them up; false when either is missing.
bool SetUpLikeGame()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "minimal-fltk-window: cannot open the X display\n");
        return false;
    }
    fl_open_display(display);
    const char* face = "/usr/share/wine/fonts/ms_sans_serif.ttf";
    if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(face))) {
        std::fprintf(stderr, "minimal-fltk-window: cannot add %s (Debian's fonts-wine)\n", face);
        return false;
    }
    Fl::set_font(FL_HELVETICA, " MS Sans Serif");
    Fl::set_font(FL_HELVETICA_BOLD, "BMS Sans Serif");
    return true;
}

int main(int argc, char** argv)
{
    bool likeGame = argc == 2 && std::strcmp(argv[1], "--like-game") == 0;
    if (likeGame && !SetUpLikeGame())
        return 1;
    Fl_Window window(ClientWidth, ClientHeight, Caption);
    window.color(fl_rgb_color(0xC0, 0xC0, 0xC0));

    std::vector<Picture> balls;
    for (unsigned fill : BallFill)
        balls.push_back(MakePicture(Ball, BallSize, 0xBFBFBF, 0x000000, fill));
    Picture plate = MakePicture(Plate, CellWidth, 0xFFFFFF, 0x000000, 0xFFFFFF);

    // Pictures first, in the stacking order: red, green, the centre plate, blue.
    auto addMarkers = [&](const Picture& ball) {
        for (const auto& [column, row] : Ring) {
            auto* box = new Fl_Box(GridEdge[column], GridEdge[row], RingBox, RingBox);
            box->image(ball.Image);
            box->hide();
        }
    };
    addMarkers(balls[0]);
    addMarkers(balls[1]);
    auto* plateBox = new Fl_Box(GridEdge[2], GridEdge[2], CellWidth, CellHeight);
    plateBox->image(plate.Image);
    addMarkers(balls[2]);

    // Then the controls in tab order: SOMAR, the eight fields, the other three buttons.
    auto addButton = [&](const Button& button) {
        auto* widget = new Fl_Button(ButtonLeft, button.Top, ButtonWidth, button.Height, button.Caption);
        widget->labelsize(11);
        widget->labelfont(button.Bold ? FL_HELVETICA_BOLD : FL_HELVETICA);
    };
    addButton(Buttons[0]);
    for (const auto& [column, row] : Field) {
        auto* input = new Fl_Input(GridEdge[column], GridEdge[row], CellWidth, CellHeight);
        input->box(FL_BORDER_BOX);
        input->color(FL_WHITE);
        input->textfont(FL_HELVETICA_BOLD);
        input->textsize(11);
        input->textcolor(fl_rgb_color(0x00, 0x00, 0xFF));
    }
    for (std::size_t i = 1; i < Buttons.size(); ++i)
        addButton(Buttons[i]);
    window.end();

    window.position((Fl::w() - ClientWidth) / 2, (Fl::h() - ClientHeight) / 2);
    window.size_range(ClientWidth, ClientHeight, ClientWidth, ClientHeight);
    if (likeGame)
        window.show();
    else
        window.show(argc, argv);
    return Fl::run();
}
