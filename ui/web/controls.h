#pragma once

#include <functional>

#include "ui/element.h"

namespace ui::web {

// The main window's on-screen controls, told to the page once, each with the page's number of
// the menu item a tap on it clicks (-1 for none).
void AddControls(const ui::Window& window, const std::function<int(const ui::MenuItem*)>& menuId);

// Their words, told again whenever they change (a change of language).
void MirrorControls(const ui::Window& window);

}  // namespace ui::web
