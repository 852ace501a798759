#include "tests/gui/gui_test_support.h"

#include "platform/ui/application.h"
#include "platform/ui/fltk/fltk_test_access.h"
#include "tests/support/fltk_event_wait.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Fl_Widget& WidgetOf(TControl& control)
{
    return FltkWidgetOf(*control.Peer());
}

Fl_Window& WindowOf(TForm& form)
{
    return FltkWindowOf(form.Peer());
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
}

void ShowAndPaint(TForm& form)
{
    form.Show();
    Fl_Window& window = WindowOf(form);
    FltkAwait("the window '" + form.Caption() + "' to be mapped and painted",
        [&window] { return window.visible() && window.damage() == 0; });
    Settle();
}

void PasteText(Fl_Window& window, const std::string& text)
{
    static std::string buffer;
    buffer = text;
    Fl::e_text = buffer.data();
    Fl::e_length = static_cast<int>(buffer.size());
    if (Fl::focus())
        Fl::focus()->handle(FL_PASTE);
    (void)window;
    Settle();
}

unsigned PixelAt(const RgbImage& image, int x, int y)
{
    std::size_t i
        = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 3;
    return (static_cast<unsigned>(image.Rgb[i]) << 16) | (static_cast<unsigned>(image.Rgb[i + 1]) << 8)
        | image.Rgb[i + 2];
}

void ApplicationEnvironment::SetUp()
{
    application_ = new TApplication;
    Application->Initialize();
    Application->SetTitle("KTR - GAME ZELTA");
}

void ApplicationEnvironment::TearDown()
{
    delete application_;
}

Deadline::Deadline(std::string what, double seconds)
{
    watch_ = std::thread([this, what = std::move(what), seconds] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (ended_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return done_; }))
            return;
        std::fprintf(stderr, "FAIL: still waiting after %g s for %s\n", seconds, what.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    });
}

Deadline::~Deadline()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    ended_.notify_one();
    watch_.join();
}
