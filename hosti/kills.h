#pragma once

#include "hosti/game.h"

namespace hosti {

void KillEnemy(Game& g, ui::Sprite& enemy);
void PlaceAt(ui::Sprite& s, const ui::Sprite& where);
void LaunchBee(Game& g);
void BiteStep(Game& g);
void HazardZoneStep(Game& g);
void KillPlayer(Game& g);

}  // namespace hosti
