#pragma once

#include <array>
#include <cstdint>

#include "ui/element.h"

namespace sotilas {

// The enemy slots: enemy1..enemy12 exist, enemy1..enemy10 take part in play, and enemy1..enemy6
// in every game; enemy7..enemy10 only when ten ants are chosen.
inline constexpr int kEnemyFamily = 12;
inline constexpr int kEnemySlots = 10;
inline constexpr int kAlwaysSlots = 6;

// Tables indexed 1..16 like the directions they serve; entry 0 is never used.
using StepTable = std::array<std::int8_t, 17>;
using PictureTable = std::array<const ui::Sprite*, 17>;

// The movement group of the game state: the ant pictures, the obstacle registries, the step
// tables and the enemy tuning. Fields are declared in the game's own order.
struct MovementGroup {
    PictureTable player_pic{};
    std::array<const ui::Sprite*, 6> player_walls{};  // 1..5
    const ui::Window* player_field = nullptr;
    std::uint8_t player_step = 0;
    std::int8_t player_dir_index = 0;
    StepTable step_dx{}, step_dy{};
    const ui::Sprite* enemy_target = nullptr;
    PictureTable enemy_pic{};
    std::array<const ui::Sprite*, 10> enemy_walls{};        // 1..9
    std::array<ui::Sprite*, kEnemySlots + 1> enemy_ants{};  // separation moves them
    const ui::Sprite* beetle_target = nullptr;
    const ui::Sprite* nest_target = nullptr;
    const ui::Window* enemy_field = nullptr;
    std::uint8_t enemy_step = 0;
    std::uint8_t acid_step = 0;
    std::uint8_t enemy_base_mode = 0;
    std::int16_t enemy_reach = 0;
    bool extra_walls_on = false;
    bool fast_enemies = false;
    std::uint8_t enemy_fast_step = 0;
    std::uint8_t enemy_tag_before = 0, enemy_tag_after = 0;
    StepTable enemy_step_dx{}, enemy_step_dy{};
    StepTable enemy_fast_dx{}, enemy_fast_dy{};
};

}  // namespace sotilas
