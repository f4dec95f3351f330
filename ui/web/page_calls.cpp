/*
 * Hands each call from C++ on to a method of the page's TassikPage object. On the way the
 * arguments change form: C string pointers become JavaScript strings, ints standing for flags
 * become booleans, and pointers to word buffers become indexes into the heap views. Strings are
 * decoded before the page's method runs, so a caller's text has to live only as long as the call.
 */
#include "ui/web/page_calls.h"

#include <emscripten.h>

// The page's side of the boundary (shell.js): a handful of calls over the element model.
// clang-format off
EM_JS(void, page_title, (const char* title), { TassikPage.title(UTF8ToString(title)); });
EM_JS(void, page_window, (int win, int main, int width, int height), {
    TassikPage.window(win, main !== 0, width, height);
});
EM_JS(void, page_window_state, (int win, const char* caption, int visible, int scale, int full, int r, int g, int b, const char* language), {
    TassikPage.windowState(win, UTF8ToString(caption), visible !== 0, scale, full !== 0, r, g, b, UTF8ToString(language));
});
EM_JS(void, page_picture, (int id, const char* name, int masked), {
    TassikPage.picture(id, UTF8ToString(name), masked !== 0);
});
EM_JS(void, page_begin, (int win, int r, int g, int b), { TassikPage.begin(win, r, g, b); });
// The answer comes back through rect, which must have room for five ints: x, y, width, height and
// 1 or 0 for whether there is a layer of letters. HEAP32 counts in 4-byte words, so byte address
// 1024 is index 256.
EM_JS(void, page_label_layout, (int id, const char* caption, int arial, int px, int rgb, int bold, int align, int autoSize, int width, int height, int* rect), {
    const r = TassikPage.labelLayout(id, UTF8ToString(caption), arial !== 0, px, rgb, bold !== 0, align, autoSize !== 0, width, height);
    HEAP32.set([r.x, r.y, r.w, r.h, r.layer ? 1 : 0], rect >> 2);
});
EM_JS(void, page_labels_shown, (), { TassikPage.labelsShown(); });
EM_JS(void, page_label_shown, (int id, int left, int top, int asksForKey), {
    TassikPage.labelShown(id, left, top, asksForKey);
});
// The page fills the caller's width * height words before returning, since the caller reads them
// straight after. The heap view is passed afresh on each call because growing the memory replaces
// it.
EM_JS(void, page_picture_pixels, (int picture, std::uint32_t* words, int width, int height), {
    TassikPage.picturePixels(picture, HEAPU32, words >> 2, width, height);
});
EM_JS(void, page_label_pixels, (int id, std::uint32_t* words), {
    TassikPage.labelPixels(id, HEAPU32, words >> 2);
});
// Unlike the word buffers above, rgba stays a byte address, as HEAPU8 counts in bytes. Width and
// height are those of the whole buffer; the part is the rectangle to show.
EM_JS(void, page_put, (const std::uint32_t* rgba, int width, int height, int left, int top, int partWidth, int partHeight), {
    TassikPage.put(HEAPU8, rgba, width, height, left, top, partWidth, partHeight);
});
EM_JS(void, page_end, (int win), { TassikPage.end(win); });
EM_JS(void, page_button, (int win, int id, int left, int top, int width, int height), {
    TassikPage.button(win, id, left, top, width, height);
});
EM_JS(void, page_button_state, (int id, const char* caption, int visible), {
    TassikPage.buttonState(id, UTF8ToString(caption), visible !== 0);
});
EM_JS(void, page_menu_add, (int id, int parent, const char* caption, int separator, const char* shortcut, int submenu, int radio, int zoom), {
    TassikPage.menuAdd(id, parent, UTF8ToString(caption), separator !== 0, UTF8ToString(shortcut), submenu !== 0, radio !== 0, zoom);
});
EM_JS(void, page_control_add, (int id, const char* name, int place, int key, int command, int whileAsked), {
    TassikPage.controlAdd(id, UTF8ToString(name), place, key, command, whileAsked !== 0);
});
EM_JS(void, page_control_state, (int id, const char* caption, const char* keyName), {
    TassikPage.controlState(id, UTF8ToString(caption), UTF8ToString(keyName));
});
EM_JS(void, page_menu_state, (int id, const char* caption, int checked, int enabled), {
    TassikPage.menuState(id, UTF8ToString(caption), checked !== 0, enabled !== 0);
});
EM_JS(void, page_timer, (int id, int interval), { TassikPage.timer(id, interval); });
EM_JS(void, page_schedule, (double at), { TassikPage.schedule(at); });
EM_JS(void, page_ended, (), { TassikPage.ended(); });
// clang-format on
