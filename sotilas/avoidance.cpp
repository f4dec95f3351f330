#include "sotilas/avoidance.h"

namespace sotilas {

// TODO(owner): not written yet

bool EnemyBlocked(const MovementGroup&, const ui::Element&, std::int16_t, std::int16_t) {
    return false;
}
void EnemyDodge(MovementGroup&, ui::Sprite&) {}
void UnstackEnemy(MovementGroup&, ui::Sprite&) {}
void SeparateEnemies(MovementGroup&, ui::Sprite&, ui::Sprite&) {}

}  // namespace sotilas
