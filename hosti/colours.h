#pragma once

#include "hosti/game.h"

namespace hosti {

// Clear Colours on and off. On, the player's ant is drawn from the second set of its pictures
// (clear/p1..clear/p16, and its dead and status pictures likewise) and the health bar takes a
// light colour; off, everything is as the game's design has it. The check mark is the option's
// only store, and the play does not see it.
void ClearColours1Click(Game& g);

}  // namespace hosti
