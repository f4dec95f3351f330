#include "hosti/holes.h"

namespace hosti {

// TODO(owner): not written yet

bool HoleBlocked(Game&, const ui::Sprite&) {
    return false;
}
void SpawnEnemy(Game&, const ui::Sprite&) {}
void SpawnFromHoles(Game&) {}
void CheckTunnels(Game&) {}
void TunnelPlayer(Game&, const ui::Sprite&) {}
void SwallowEnemies(Game&) {}

}  // namespace hosti
