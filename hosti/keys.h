#pragma once

#include "hosti/game.h"

namespace hosti {

// Virtual-key codes of the keys the game plays with.
enum Key : int {
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
};

void FormKeyDown(Game& g, int key);
void FormKeyUp(Game& g, int key);
void sotilas_vasenTimer(Game& g);
void sotilas_oikeaTimer(Game& g);

}  // namespace hosti
