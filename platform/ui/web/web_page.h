#pragma once

// The calls from the web backend into the page (platform/ui/web/web_page.js, linked with --js-library). Windows,
// controls and boxes are named by the ids the page gives them. Strings are UTF-8.

#include <cstdint>

struct WebEvent;

extern "C" {
void zelta_web_initialize();
void zelta_web_shutdown(int exitCode);
// Waits for the next event of the page (the program's stack is unwound meanwhile) and stores it.
void zelta_web_wait_event(WebEvent* event);
// Stores the next event if there is one: 1 when it did.
int zelta_web_take_event(WebEvent* event);
// Queues one Idle event once the frame with what has been shown so far has been drawn (web_startup.js).
void zelta_web_post_idle_after_paint();
// Notes the moment the backend was initialised, for the benchmarks (web_startup.js).
void zelta_web_note_initialized();

int zelta_web_text_height(const char* fontName, int height, int bold);
void zelta_web_measure_text(const char* fontName, int height, int bold, const char* text, int maxWidth, int* size);
void zelta_web_screen_size(int* size);

// The page keeps the window's peer to ask its form, at the moment a key is pressed, whether the key is the form's
// (zelta_web_key_wanted, web_form.cpp).
int zelta_web_create_form(void* peer);
void zelta_web_destroy_form(int form);
void zelta_web_set_caption(int form, const char* caption);
void zelta_web_set_border(int form, int sizeable, int closeBox, int menuIcon, int minimizeBox, int maximizeBox);
// Adds one true-colour image of the program icon (RGBA rows, top-down).
void zelta_web_add_icon_image(const std::uint8_t* rgba, int width, int height);
void zelta_web_set_client_size(int form, int width, int height);
void zelta_web_set_outer_size(int form, int width, int height, int* clientRect);
void zelta_web_set_client_position(int form, int left, int top);
void zelta_web_centre_on_screen(int form);
void zelta_web_set_form_color(int form, std::uint32_t rgb);
void zelta_web_set_stay_on_top(int form, int stayOnTop);
void zelta_web_set_scroll_range(int form, int width, int height);
void zelta_web_show_form(int form);
void zelta_web_hide_form(int form);
void zelta_web_bring_to_front(int form);
int zelta_web_is_minimized(int form);

// kind: "button", "edit", "image", "label", "memo"; place: the control's index among its window's controls in
// creation order (its drawing order, and its place in the reading order), whenever its element is made.
int zelta_web_create_control(const char* kind, int form, int place);
void zelta_web_destroy_control(int control);
void zelta_web_set_bounds(int control, int left, int top, int width, int height);
void zelta_web_set_visible(int control, int visible);
void zelta_web_set_enabled(int control, int enabled);
void zelta_web_set_text(int control, const char* text);
void zelta_web_set_font(int control, const char* name, int height, int bold, std::uint32_t rgb);
void zelta_web_set_control_color(int control, std::uint32_t rgb);
void zelta_web_set_alignment(int control, int alignment);
void zelta_web_set_word_wrap(int control, int wordWrap);
void zelta_web_set_transparent(int control, int transparent);
void zelta_web_set_upper_case(int control, int upperCase);
void zelta_web_set_ctl3d(int control, int ctl3D);
void zelta_web_set_picture(int control, const std::uint8_t* rgb, int width, int height, int centre);
void zelta_web_set_focus(int control);
void zelta_web_return_focus(int control);
// The name a screen reader gives the control (aria-label); empty for none.
void zelta_web_set_accessible_name(int control, const char* name);
// What a screen reader tells after the name (aria-describedby; said in the polite live region when the control has
// the focus); empty for nothing.
void zelta_web_set_accessible_description(int control, const char* text);

int zelta_web_show_box(const char* title, const char* text, int error);
void zelta_web_close_box(int box);
}
