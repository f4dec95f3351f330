/*
 * Reads and sets the X server's auto-repeat through Xlib and XKB. Built without X11, each function
 * gives the answer it otherwise gives for a null display, so callers need no second case.
 */
#include "ui/qt/x11_keys.h"

#ifdef TASSIK_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace ui::qt::x11 {

#ifdef TASSIK_HAVE_X11

std::optional<bool> Repeats(void* display, unsigned keycode) {
    if (display == nullptr || keycode > 255) return std::nullopt;
    XKeyboardState state;
    XGetKeyboardControl(static_cast<Display*>(display), &state);
    if (state.global_auto_repeat != AutoRepeatModeOn) return false;
    // One bit per keycode in 32 bytes, which is why codes above 255 are refused; keycode 38 is bit
    // 6 of byte 4.
    return (state.auto_repeats[keycode / 8] & (1u << (keycode % 8))) != 0;
}

std::optional<RepeatRate> Rate(void* display) {
    if (display == nullptr) return std::nullopt;
    unsigned delay = 0, interval = 0;
    // A zero delay or interval counts as no answer, like a failed call.
    if (!XkbGetAutoRepeatRate(static_cast<Display*>(display), XkbUseCoreKbd, &delay, &interval) ||
        delay == 0 || interval == 0)
        return std::nullopt;
    return RepeatRate{static_cast<int>(delay), static_cast<int>(interval)};
}

bool DetectableRepeats(void* display) {
    if (display == nullptr) return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(static_cast<Display*>(display), True, &supported) &&
           supported;
}

#else

std::optional<bool> Repeats(void*, unsigned) {
    return std::nullopt;
}
std::optional<RepeatRate> Rate(void*) {
    return std::nullopt;
}
bool DetectableRepeats(void*) {
    return false;
}

#endif

}  // namespace ui::qt::x11
