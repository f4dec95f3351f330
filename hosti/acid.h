#pragma once

#include "hosti/game.h"

namespace hosti {

void SpitAcid(Game& g);
void AcidFlightStep(Game& g);
void MoveAcid(Game& g);
bool AcidOutOfRange(Game& g);
void AcidHits(Game& g);
void CheckEnemyHits(Game& g);

}  // namespace hosti
