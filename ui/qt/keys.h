#pragma once

#include "ui/held_keys.h"

namespace ui::qt {

// The virtual-key code the game knows for a Qt key (ui/vkeys.h).
int VirtualKey(int qtKey);

}  // namespace ui::qt
