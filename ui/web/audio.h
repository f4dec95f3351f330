#pragma once

#include "ui/element.h"

namespace ui::web {

// The window's cues go to the page's mixer by the number of their effect.
void ConnectCues(ui::Window& window);
// Tells the page when the window's Sound option changes.
void MirrorSound(const ui::Window& window);

}  // namespace ui::web
