/*
 * Relabels the game's windows in English or Finnish.
 */
#pragma once

#include "hosti/game.h"

namespace hosti {

void English1Click(Game& g);
// Leaves the l_nimi caption unchanged.
void Finnish1Click(Game& g);

}  // namespace hosti
