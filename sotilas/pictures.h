#pragma once

#include <span>
#include <string_view>

#include "ui/picture.h"

namespace sotilas {

// Every picture the game shows, by name, size and kind. The shell finds the pixels of each in
// the embedded file assets/NAME.png, and a test holds those files to these sizes.
std::span<const ui::Picture> AllPictures();

// The picture of that name, or null when the game has none by that name.
const ui::Picture* FindPicture(std::string_view name);

}  // namespace sotilas
