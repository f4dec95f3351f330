#pragma once

#include "hosti/game.h"

namespace hosti {

void DropMine(Game& g);
// Frame step: each laid mine that an enemy touches goes off.
void TriggerMines(Game& g);
// Frame step, while the game is on: a poison marker touching an enemy kills one.
void PoisonMarkerStep(Game& g);
void laajeneTimer(Game& g);

}  // namespace hosti
