/*
 * Declares the calls by which C++ reaches the page, each imported into the WebAssembly module
 * under its own name. Flags travel as ints, strings as UTF-8, and pixel buffers as pointers into
 * the module's memory.
 */
#pragma once

#include <cstdint>

#include <emscripten/em_macros.h>

// What shell.cpp calls on the page (page_calls.cpp has their JavaScript, shell.js the rest).
extern "C" {
// clang-format off
void page_title(const char* title) EM_IMPORT(page_title);
void page_window(int win, int main, int width, int height) EM_IMPORT(page_window);
void page_window_state(int win, const char* caption, int visible, int scale, int full, int r, int g, int b, const char* language) EM_IMPORT(page_window_state);
void page_picture(int id, const char* name, int masked) EM_IMPORT(page_picture);
// Opens the painting of one window: the page_put calls follow, then the labels if one changed, and
// page_end closes it. Neither page_put nor page_label_shown names a window, so this order tells
// the page which one is meant.
void page_begin(int win, int r, int g, int b) EM_IMPORT(page_begin);
void page_label_layout(int id, const char* caption, int arial, int px, int rgb, int bold, int align, int autoSize, int width, int height, int* rect) EM_IMPORT(page_label_layout);
void page_picture_pixels(int picture, std::uint32_t* words, int width, int height) EM_IMPORT(page_picture_pixels);
// Comes after page_label_layout for the same id; words needs room for the width times height that
// layout returned.
void page_label_pixels(int id, std::uint32_t* words) EM_IMPORT(page_label_pixels);
void page_put(const std::uint32_t* rgba, int width, int height, int left, int top, int partWidth, int partHeight) EM_IMPORT(page_put);
void page_labels_shown() EM_IMPORT(page_labels_shown);
void page_label_shown(int id, int left, int top, int asksForKey) EM_IMPORT(page_label_shown);
void page_end(int win) EM_IMPORT(page_end);
void page_button(int win, int id, int left, int top, int width, int height) EM_IMPORT(page_button);
void page_button_state(int id, const char* caption, int visible) EM_IMPORT(page_button_state);
void page_control_add(int id, const char* name, int place, int key, int command, int whileAsked) EM_IMPORT(page_control_add);
void page_control_state(int id, const char* caption, const char* keyName) EM_IMPORT(page_control_state);
void page_menu_add(int id, int parent, const char* caption, int separator, const char* shortcut, int submenu, int radio, int zoom) EM_IMPORT(page_menu_add);
void page_menu_state(int id, const char* caption, int checked, int enabled) EM_IMPORT(page_menu_state);
void page_timer(int id, int interval) EM_IMPORT(page_timer);
// The time is in milliseconds of the page's clock; 0 is passed when there is no wait to sit out.
void page_schedule(double at) EM_IMPORT(page_schedule);
void page_ended() EM_IMPORT(page_ended);
// clang-format on
}
