/*
 * Declares the result display and the rank award behind it.
 */
#pragma once

#include "hosti/game.h"

namespace hosti {

void ShowResults(Game& g);
void AwardRank(Game& g);
void ShowFinnishRank(Game& g);

}  // namespace hosti
