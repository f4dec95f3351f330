#pragma once

#include <cstdint>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace sotilas {

// Enemy modes: 1 chase `enemy_target`, 7 chase `beetle_target`, 8 go home to `nest_target`;
// 0 means "use enemy_base_mode", and anything else means stand still unless blocked.
void StepEnemy(MovementGroup& mv, ui::Sprite& e, std::uint8_t mode);
void AdvanceEnemy(MovementGroup& mv, ui::Sprite& e);
// The direction 1..16 from e to t, or 0 when their aim points coincide.
int AimEnemy(MovementGroup& mv, ui::Sprite& e, const ui::Sprite& t);
void TurnEnemyToward(ui::Sprite& e, int d);
bool EnemyReached(const MovementGroup& mv, const ui::Sprite& e, const ui::Sprite& t);
void ShowEnemyPicture(const MovementGroup& mv, ui::Sprite& e);

}  // namespace sotilas
