#pragma once

#include <array>
#include <cstdint>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace hosti {

// The game-flow group of the game state: the level, the counters, the weapons, the timing and
// the acid step table. Fields are declared in the game's own order.
struct FlowGroup {
    bool fire_held = false;
    std::uint8_t cloud_step = 0;
    std::uint8_t beetle_frame = 0;
    std::int8_t enemies_total = 0;
    std::uint8_t enemy_mode = 0;
    std::uint8_t level = 0;
    std::int8_t mines_dropped = 0;
    std::int8_t mines_left = 0;
    std::int8_t mines_max = 0;
    std::int8_t acid_dir = 0;
    std::int16_t enemies_spawned = 0;
    std::int16_t acid_start_x = 0, acid_start_y = 0;
    std::int16_t health = 0;
    std::int16_t kills = 0;
    std::int16_t show_count = 0;
    std::array<bool, sotilas::kEnemyFamily + 1> enemy_dead{};
    bool game_on = false;
    bool in_hole = false;
    bool moving_forward = false;
    bool moving_backward = false;
    bool acid_flying = false;
    bool bee_flying = false;
    std::int32_t frame_start = 0;
    std::int32_t frame_end = 0;
    std::int32_t frame_elapsed = 0;
    std::int32_t frame_budget = 0;
    std::int32_t frame_wait = 0;
    std::int32_t level_start_time = 0;
    std::int32_t death_time = 0;
    std::int32_t level_ms = 0;
    std::int32_t level_seconds = 0;
    sotilas::StepTable acid_dx{}, acid_dy{};
};

// The one record of the game's global fields. Both groups are reachable under their own
// names (gs.game_on, gs.enemy_step), and the movement code sees only its own group.
struct GameState : FlowGroup, sotilas::MovementGroup {
    ui::Window* Force = nullptr;
    ui::Window* aboutti = nullptr;
    ui::Window* helppi = nullptr;
    ui::Window* sotakuva = nullptr;
};

}  // namespace hosti
