#pragma once

// The fields of GameState, listed once. Whatever must see every field (the replay hash, the
// test snapshot) walks this list, so a field added to the record but not here fails to build
// rather than silently dropping out of every comparison.

#include <cstddef>

#include "hosti/game_state.h"

// clang-format off
#define TASSIK_FLOW_FIELDS(X)                                                                    \
    X(fire_held) X(cloud_step) X(beetle_frame) X(enemies_total) X(enemy_mode) X(level)           \
    X(mines_dropped) X(mines_left) X(mines_max) X(acid_dir) X(enemies_spawned) X(acid_start_x)   \
    X(acid_start_y) X(health) X(kills) X(show_count) X(enemy_dead) X(game_on) X(in_hole)         \
    X(moving_forward) X(moving_backward) X(acid_flying) X(bee_flying) X(frame_start)             \
    X(frame_end) X(frame_elapsed) X(frame_budget) X(frame_wait) X(level_start_time)              \
    X(death_time) X(level_ms) X(level_seconds) X(acid_dx) X(acid_dy)

#define TASSIK_MOVEMENT_FIELDS(X)                                                                \
    X(player_pic) X(player_walls) X(player_field) X(player_step) X(player_dir_index) X(step_dx)  \
    X(step_dy) X(enemy_target) X(enemy_pic) X(enemy_walls) X(enemy_ants) X(beetle_target)        \
    X(nest_target) X(enemy_field) X(enemy_step) X(acid_step) X(enemy_base_mode) X(enemy_reach)   \
    X(extra_walls_on) X(fast_enemies) X(enemy_fast_step) X(enemy_tag_before) X(enemy_tag_after)  \
    X(enemy_step_dx) X(enemy_step_dy) X(enemy_fast_dx) X(enemy_fast_dy)

#define TASSIK_WINDOW_FIELDS(X) X(Force) X(aboutti) X(helppi) X(sotakuva)
// clang-format on

namespace hosti {

// Calls visit(name, field) for every field of the state, in declaration order: the game-flow
// group, the movement group, then the window references.
template <typename State, typename Visit>
void VisitFields(State& gs, Visit&& visit) {
#define TASSIK_VISIT(field) visit(#field, gs.field);
    TASSIK_FLOW_FIELDS(TASSIK_VISIT)
    TASSIK_MOVEMENT_FIELDS(TASSIK_VISIT)
    TASSIK_WINDOW_FIELDS(TASSIK_VISIT)
#undef TASSIK_VISIT
}

namespace field_check {

// Stands for any field in an aggregate initialiser; counting how many of them a group takes
// counts its fields.
struct AnyField {
    template <typename T>
    operator T() const;
};

template <typename T, typename... Given>
consteval std::size_t FieldCount(Given... given) {
    if constexpr (requires { T{given..., AnyField{}}; }) {
        return FieldCount<T>(given..., AnyField{});
    } else {
        return sizeof...(Given);
    }
}

#define TASSIK_COUNT(field) +1
#define TASSIK_DESIGNATE(field) .field = {},

// The designated initialisers build only while the list names each field in declaration order;
// the counts fail once a group has a field the list does not name.
static_assert(sizeof(FlowGroup{TASSIK_FLOW_FIELDS(TASSIK_DESIGNATE)}) != 0);
static_assert(sizeof(sotilas::MovementGroup{TASSIK_MOVEMENT_FIELDS(TASSIK_DESIGNATE)}) != 0);
static_assert(FieldCount<FlowGroup>() == 0 TASSIK_FLOW_FIELDS(TASSIK_COUNT),
              "a game-flow field is missing from TASSIK_FLOW_FIELDS");
static_assert(FieldCount<sotilas::MovementGroup>() == 0 TASSIK_MOVEMENT_FIELDS(TASSIK_COUNT),
              "a movement field is missing from TASSIK_MOVEMENT_FIELDS");
// GameState's own fields follow its two groups.
static_assert(FieldCount<GameState>() == 2 TASSIK_WINDOW_FIELDS(TASSIK_COUNT),
              "a field of GameState is missing from TASSIK_WINDOW_FIELDS");

#undef TASSIK_COUNT
#undef TASSIK_DESIGNATE

}  // namespace field_check
}  // namespace hosti
