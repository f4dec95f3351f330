#pragma once

#include "hosti/game.h"

namespace hosti {

void DropMine(Game& g);
void TriggerMines(Game& g);
void PoisonMarkerStep(Game& g);
void laajeneTimer(Game& g);

}  // namespace hosti
