#pragma once

#include "hosti/game.h"

namespace hosti {

// Where the beetle comes in after a death: this far left of the right edge, and on level 4 at a
// place of its own.
inline constexpr int kBeetleFromRight = 70;
inline constexpr std::int16_t kBeetleLeftLevel4 = 304;

// Frame step: while the bee flies, it rises and may drop the sugar.
void BeeStep(Game& g);
void BeeDropsSugar(Game& g);
// Frame step: the ant touching the sugar eats it.
void SugarStep(Game& g);
void EatSugar(Game& g);
void kuoriainTimer(Game& g);

}  // namespace hosti
