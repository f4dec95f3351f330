#pragma once

#include "hosti/game.h"

namespace hosti {

void BeeStep(Game& g);
void BeeDropsSugar(Game& g);
void SugarStep(Game& g);
void EatSugar(Game& g);
void kuoriainTimer(Game& g);

}  // namespace hosti
