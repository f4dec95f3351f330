#pragma once

#include "hosti/game.h"

namespace hosti {

void KillEnemy(Game& g, ui::Sprite& enemy);
void PlaceAt(ui::Sprite& s, const ui::Sprite& where);
void LaunchBee(Game& g);
// Frame step: a live, visible ant loses health while an enemy or a poison marker touches it.
void BiteStep(Game& g);
// Frame step, level 4 only: the slime zones drain health, alive or not, seen or not.
void HazardZoneStep(Game& g);
void KillPlayer(Game& g);

}  // namespace hosti
