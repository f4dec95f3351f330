#pragma once

#include "ui/element.h"

namespace helpp {

// The How To Play window: always on top, hidden until the menu shows it, hidden again by its
// OK button or its close box; the game keeps running behind it.
struct Thelppi : ui::Window {
    Thelppi();

    ui::Button Button1;
};

}  // namespace helpp
