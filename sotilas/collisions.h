#pragma once

#include <array>
#include <cstdint>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace sotilas {

// Closed-rectangle tests: two sprites side by side with no gap touch. Visibility never counts.
bool Touches(const ui::Element& a, const ui::Element& b);
bool OverlapAfterMove(const ui::Element& a, const ui::Element& b, std::int16_t dx, std::int16_t dy);
bool LeavesField(const ui::Element& a, const ui::Window& w, std::int16_t dx, std::int16_t dy);

bool PlayerBlocked(const MovementGroup& mv, const ui::Element& s, std::int16_t dx, std::int16_t dy);

// The registrations of start-up. `refs` are, in order: este1..este10, enemy1..enemy4 for the
// player; este1..este10, enemy1..enemy12, koppis, kolo for the enemies. The window bounds both.
void SetPlayerWalls(MovementGroup& mv, const std::array<ui::Sprite*, 14>& refs,
                    const ui::Window& field);
void SetEnemyWalls(MovementGroup& mv, const std::array<ui::Sprite*, 24>& refs,
                   const ui::Window& field);

}  // namespace sotilas
