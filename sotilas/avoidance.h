/*
 * Declares the checks and adjustments around an enemy's step: StepEnemy unstacks a blocked ant and
 * then lets it dodge.
 */
#pragma once

#include <cstdint>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace sotilas {

bool EnemyBlocked(const MovementGroup& mv, const ui::Element& s, std::int16_t dx, std::int16_t dy);
void EnemyDodge(MovementGroup& mv, ui::Sprite& e);
void UnstackEnemy(MovementGroup& mv, ui::Sprite& e);
void SeparateEnemies(MovementGroup& mv, ui::Sprite& a, ui::Sprite& b);

}  // namespace sotilas
