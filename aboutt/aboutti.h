#pragma once

#include "ui/element.h"

namespace aboutt {

// The About window: always on top, hidden until the menu shows it.
struct Taboutti : ui::Window {
    Taboutti();

    ui::Button Button1;
};

}  // namespace aboutt
