#pragma once

#include "ui/qt/keys.h"

class QKeyEvent;

namespace ui::qt {

// What the desktop does with a held key, as far as the window system tells it.

// The desktop's repeat delay and rate: from the X server where there is one, else Qt's repeat
// rate after half a second.
RepeatRate DesktopRepeatRate();

// Whether the window system repeats the key of `press` by itself. X11 says so key by key;
// elsewhere the modifiers are the keys nobody repeats, except on Windows, which repeats all.
bool SystemRepeats(const QKeyEvent& press);

}  // namespace ui::qt
