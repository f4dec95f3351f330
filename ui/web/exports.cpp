#include <emscripten.h>

#include <string>

#include "ui/fit.h"
#include "ui/web/shell.h"

// What the page calls.
extern "C" {

// Whether a frame ran (an open menu holds it).
EMSCRIPTEN_KEEPALIVE int web_frame() {
    auto* s = ui::web::Shell::instance();
    return s != nullptr && s->Frame() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void web_key(int down, int repeat, const char* code, const char* key) {
    if (auto* s = ui::web::Shell::instance()) s->Key(down != 0, repeat != 0, code, key);
}
// A key held on the page's own controls, by its virtual-key code.
EMSCRIPTEN_KEEPALIVE void web_input(int vk, int down) {
    if (auto* s = ui::web::Shell::instance()) s->Input(vk, down != 0);
}
// The whole-pixel scale of a picture fitted to an area, and of a window's zoom at a device
// pixel ratio.
EMSCRIPTEN_KEEPALIVE int web_fit_scale(int width, int height, int areaWidth, int areaHeight) {
    return ui::FitWhole(width, height, areaWidth, areaHeight).scale;
}
EMSCRIPTEN_KEEPALIVE int web_device_pixels(int scale, double ratio) {
    return ui::DevicePixelsPerGamePixel(scale, ratio);
}
// What a game controller holds, as Shell::Pad takes it.
EMSCRIPTEN_KEEPALIVE void web_pad(int index, int buttons, int x, int y, int gameHasKeys) {
    if (auto* s = ui::web::Shell::instance()) s->Pad(index, buttons, x, y, gameHasKeys != 0);
}
EMSCRIPTEN_KEEPALIVE void web_pad_gone(int index) {
    if (auto* s = ui::web::Shell::instance()) s->PadGone(index);
}
EMSCRIPTEN_KEEPALIVE void web_release_keys() {
    if (auto* s = ui::web::Shell::instance()) s->ReleaseHeldKeys();
}
EMSCRIPTEN_KEEPALIVE void web_menu_open(int open) {
    if (auto* s = ui::web::Shell::instance()) s->MenuOpen(open != 0);
}
EMSCRIPTEN_KEEPALIVE void web_menu_click(int id) {
    if (auto* s = ui::web::Shell::instance()) s->MenuClick(id);
}
EMSCRIPTEN_KEEPALIVE void web_timer(int id) {
    if (auto* s = ui::web::Shell::instance()) s->TimerTick(id);
}
EMSCRIPTEN_KEEPALIVE void web_button(int id) {
    if (auto* s = ui::web::Shell::instance()) s->ButtonClick(id);
}
EMSCRIPTEN_KEEPALIVE void web_close_window(int id) {
    if (auto* s = ui::web::Shell::instance()) s->CloseWindow(id);
}
// For tests: the windows painted now, only what changed or all of it.
EMSCRIPTEN_KEEPALIVE void web_repaint(int all) {
    if (auto* s = ui::web::Shell::instance()) s->Repaint(all != 0);
}
EMSCRIPTEN_KEEPALIVE void web_fonts_arrived() {
    if (auto* s = ui::web::Shell::instance()) s->FontsArrived();
}
EMSCRIPTEN_KEEPALIVE void web_resized() {
    if (auto* s = ui::web::Shell::instance()) s->PageResized();
}
// The answers live until the next call of the same function.
EMSCRIPTEN_KEEPALIVE const char* web_describe(const char* window, const char* element) {
    static std::string out;
    auto* s = ui::web::Shell::instance();
    out = s != nullptr ? s->Describe(window, element) : "null";
    return out.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* web_hint(int window, int x, int y) {
    static std::string out;
    auto* s = ui::web::Shell::instance();
    out = s != nullptr ? s->HintAt(window, x, y) : "";
    return out.c_str();
}
}
