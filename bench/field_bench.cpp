// zelta-field-bench: how a field of the game behaves with a very long text, beside the toolkit's plain field (its
// length limit lifted) in the same run, on the X server of DISPLAY. For texts of 1,000 to 1,000,000 digits it prints
// the median time from a paste to the repainted field, and from a key typed at the start of such a text to the
// repainted field; then the time the check's conversion takes for such a text. It asserts nothing.
//   tools/with-xvfb.sh build-bench/bench/zelta-field-bench [RUNS]     (15 runs unless given)

#include "platform/rtl/sysutils.h"
#include "platform/ui/fltk/fltk_edit.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Handles what is pending and paints, so that the field is on the screen as the player sees it.
void Repaint()
{
    Fl::check();
    Fl::flush();
    XSync(fl_display, False);
}

// The event the toolkit delivers for a paste or a key, sent to the focused field.
void Deliver(Fl_Input& field, int event, const std::string& text, int key = 0)
{
    static std::string buffer;
    buffer = text;
    Fl::e_text = buffer.data();
    Fl::e_length = static_cast<int>(buffer.size());
    Fl::e_keysym = key;
    Fl::e_state = 0;
    field.handle(event);
}

struct Figures {
    double PasteMs;
    double KeyAtStartMs;
};

Figures Measure(Fl_Input& field, const std::string& text, int runs)
{
    std::vector<double> pastes, keys;
    for (int run = 0; run < runs; ++run) {
        field.value("");
        Fl::focus(&field);
        Repaint();
        Clock::time_point start = Clock::now();
        Deliver(field, FL_PASTE, text);
        Repaint();
        pastes.push_back(Milliseconds(start, Clock::now()));

        field.position(0);
        Repaint();
        start = Clock::now();
        Deliver(field, FL_KEYBOARD, "1", '1');
        Repaint();
        keys.push_back(Milliseconds(start, Clock::now()));
    }
    return { Median(pastes), Median(keys) };
}

} // namespace

int main(int argc, char** argv)
{
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    fl_open_display();
    Fl_Double_Window window(200, 60, "zelta-field-bench");
    FltkEdit game;
    game.resize(10, 10, 21, 19);
    Fl_Input plain(40, 10, 21, 19);
    plain.maximum_size(INT_MAX);
    window.end();
    window.show();
    for (int i = 0; i < 50 && !window.visible(); ++i)
        Fl::wait(0.05);
    Repaint();

    std::printf("A field with a long text, median of %d runs (ms)\n\n", runs);
    std::printf("%10s %18s %18s %18s %18s %14s\n", "digits", "paste, game", "paste, plain", "key at start, game",
        "key at start, plain", "conversion");
    for (std::size_t digits :
        { std::size_t { 1'000 }, std::size_t { 10'000 }, std::size_t { 100'000 }, std::size_t { 1'000'000 } }) {
        std::string text(digits, '7');
        Figures ours = Measure(game, text, runs);
        Figures theirs = Measure(plain, text, runs);
        Clock::time_point start = Clock::now();
        std::string outcome;
        try {
            StrToFloat(text);
            outcome = "converted";
        } catch (const std::exception& error) {
            outcome = error.what();
        }
        double conversion = Milliseconds(start, Clock::now());
        std::printf("%10zu %18.2f %18.2f %18.2f %18.2f %14.2f  (%s)\n", digits, ours.PasteMs, theirs.PasteMs,
            ours.KeyAtStartMs, theirs.KeyAtStartMs, conversion, outcome.c_str());
    }
    return 0;
}
