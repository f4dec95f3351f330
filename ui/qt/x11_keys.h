#pragma once

// The X server's keyboard settings. Kept apart from every Qt header: Xlib's macros (KeyPress,
// None, Bool) would clash with Qt's names.

#include <optional>

#include "ui/qt/keys.h"

namespace ui::qt::x11 {

// Whether the server repeats the key `keycode` while it is held; none without a display.
std::optional<bool> Repeats(void* display, unsigned keycode);
// The server's repeat delay and interval; none without a display.
std::optional<RepeatRate> Rate(void* display);
// Asks the server to send a held key's repeats as presses alone, without the release before
// each; true when it will.
bool DetectableRepeats(void* display);

}  // namespace ui::qt::x11
