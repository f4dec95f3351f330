#include "sotilas/steering.h"

namespace sotilas {

// TODO(owner): not written yet

void StepEnemy(MovementGroup&, ui::Sprite&, std::uint8_t) {}
void AdvanceEnemy(MovementGroup&, ui::Sprite&) {}
int AimEnemy(MovementGroup&, ui::Sprite&, const ui::Sprite&) {
    return 0;
}
void TurnEnemyToward(ui::Sprite&, int) {}
bool EnemyReached(const MovementGroup&, const ui::Sprite&, const ui::Sprite&) {
    return false;
}
void ShowEnemyPicture(const MovementGroup&, ui::Sprite&) {}

}  // namespace sotilas
