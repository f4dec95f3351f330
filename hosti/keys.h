#pragma once

#include "hosti/game.h"
#include "ui/vkeys.h"

namespace hosti {

// The keys the game plays with, under the names its key handler uses.
using ui::VK_CONTROL;
using ui::VK_DOWN;
using ui::VK_LEFT;
using ui::VK_RIGHT;
using ui::VK_SHIFT;
using ui::VK_SPACE;
using ui::VK_UP;

void FormKeyDown(Game& g, int key);
void FormKeyUp(Game& g, int key);
void sotilas_vasenTimer(Game& g);
void sotilas_oikeaTimer(Game& g);

}  // namespace hosti
