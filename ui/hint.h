#pragma once

#include "ui/element.h"

namespace ui {

// The topmost visible sprite with a hint at a point of a window's client area, or null: what
// a shell shows as the tooltip there.
const Sprite* HintedSpriteAt(const Window& window, int x, int y);

}  // namespace ui
