#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/qt/keys.h"

class QAbstractNativeEventFilter;
class QKeyEvent;

namespace ui::qt {

// What the desktop does with a held key, as far as the window system tells it.

// The desktop's repeat delay and rate: from the X server where there is one, else Qt's repeat
// rate after half a second.
RepeatRate DesktopRepeatRate();

// Whether the window system repeats the key of `press` by itself. X11 says so key by key;
// elsewhere the modifiers are the keys nobody repeats, except on Windows, which repeats all.
bool SystemRepeats(const QKeyEvent& press);

// What a key event looks like before Qt handles it: a press or a release of the window
// system's key `code`, sent to its window `window`.
using RawKeyFilter = std::function<bool(bool press, unsigned code, std::uintptr_t window)>;

// Shows the window system's key events to `filter` before Qt handles them; those it returns
// true for Qt never sees. Only where the window system sends a held key's repeats as presses
// alone, so that every release is a real one (X11, which is asked to); elsewhere none.
std::unique_ptr<QAbstractNativeEventFilter> FilterRawKeys(RawKeyFilter filter);

}  // namespace ui::qt
