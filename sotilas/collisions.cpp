#include "sotilas/collisions.h"

namespace sotilas {

// TODO(owner): not written yet

bool Touches(const ui::Element&, const ui::Element&) {
    return false;
}
bool OverlapAfterMove(const ui::Element&, const ui::Element&, std::int16_t, std::int16_t) {
    return false;
}
bool LeavesField(const ui::Element&, const ui::Window&, std::int16_t, std::int16_t) {
    return false;
}
bool PlayerBlocked(const MovementGroup&, const ui::Element&, std::int16_t, std::int16_t) {
    return false;
}
void SetPlayerWalls(MovementGroup&, const std::array<ui::Sprite*, 14>&, const ui::Window&) {}
void SetEnemyWalls(MovementGroup&, const std::array<ui::Sprite*, 24>&, const ui::Window&) {}

}  // namespace sotilas
