#pragma once

#include "hosti/game.h"

namespace hosti {

void SpitAcid(Game& g);
// Frame step: while a drop flies, it moves one acid step and may hit.
void AcidFlightStep(Game& g);
void MoveAcid(Game& g);
bool AcidOutOfRange(Game& g);
void AcidHits(Game& g);
void CheckEnemyHits(Game& g);

}  // namespace hosti
