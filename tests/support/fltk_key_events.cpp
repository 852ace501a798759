#include "tests/support/fltk_key_events.h"

#include "platform/ui/application.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_utf8.h>

bool PressKey(Fl_Window& window, int keysym, const std::string& text, int state)
{
    static std::string buffer;
    buffer = text;
    Fl::e_keysym = keysym;
    Fl::e_original_keysym = keysym;
    Fl::e_state = state;
    Fl::e_text = buffer.data();
    Fl::e_length = static_cast<int>(buffer.size());
    Fl::e_is_click = 0;
    const bool used = Fl::handle(FL_KEYBOARD, &window) != 0;
    Fl::e_state = 0;
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
    return used;
}

void TypeText(Fl_Window& window, const std::string& text)
{
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        int length = 0;
        unsigned code = fl_utf8decode(p, end, &length);
        PressKey(window, static_cast<int>(code < 0x100 ? code : 0x1000000 + code), std::string(p, length));
        p += length;
    }
}
