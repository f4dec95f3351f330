#pragma once

#include <string_view>

namespace ui::web {

// The virtual-key code the game knows for a browser key, from the key's place on the keyboard
// (KeyboardEvent.code) and, for keys without a name of their own, the character it types
// (KeyboardEvent.key). The codes are the desktop shell's.
int VirtualKey(std::string_view code, std::string_view key);

// The keys the window system does not repeat while held (the modifiers), for which the
// shell makes the repeats itself.
bool RepeatedByShell(int vk);

}  // namespace ui::web
