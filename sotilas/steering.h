#pragma once

#include <cstdint>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace sotilas {

// What an enemy's step follows: the values of enemy_mode and enemy_base_mode. Any mode but the
// three that steer leaves the ant standing unless it is blocked.
enum EnemyMode : std::uint8_t {
    kUseBaseMode = 0,  // enemy_mode only: follow enemy_base_mode
    kChasePlayer = 1,  // enemy_target
    kStandStill = 3,   // the base mode until the first level starts
    kChaseBeetle = 7,  // beetle_target
    kGoHome = 8,       // nest_target, and stop there
};

void StepEnemy(MovementGroup& mv, ui::Sprite& e, std::uint8_t mode);
void AdvanceEnemy(MovementGroup& mv, ui::Sprite& e);
// The direction 1..16 from e to t, or 0 when their aim points coincide.
int AimEnemy(MovementGroup& mv, ui::Sprite& e, const ui::Sprite& t);
void TurnEnemyToward(ui::Sprite& e, int d);
bool EnemyReached(const MovementGroup& mv, const ui::Sprite& e, const ui::Sprite& t);
void ShowEnemyPicture(const MovementGroup& mv, ui::Sprite& e);

}  // namespace sotilas
