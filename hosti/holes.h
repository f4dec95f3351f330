#pragma once

#include "hosti/game.h"

namespace hosti {

bool HoleBlocked(Game& g, const ui::Sprite& hole);
void SpawnEnemy(Game& g, const ui::Sprite& hole);
// Frame step: while the level has enemies still to send, the hole whose turn it is may let one
// out.
void SpawnFromHoles(Game& g);
// Frame step: a live ant off the latch goes through the first hole it touches; a latched ant
// is released once it stands on no hole.
void CheckTunnels(Game& g);
void TunnelPlayer(Game& g, const ui::Sprite& hole);
// Frame step: once the player is dead and the beetle gone, the enemies go home and the nest
// swallows them.
void SwallowEnemies(Game& g);

}  // namespace hosti
