#pragma once

#include "hosti/game.h"

namespace hosti {

bool HoleBlocked(Game& g, const ui::Sprite& hole);
void SpawnEnemy(Game& g, const ui::Sprite& hole);
void SpawnFromHoles(Game& g);
void CheckTunnels(Game& g);
void TunnelPlayer(Game& g, const ui::Sprite& hole);
void SwallowEnemies(Game& g);

}  // namespace hosti
