#include "sotilas/directions.h"

#include "sotilas/steering.h"

#include <cmath>

namespace sotilas {
namespace {

// Any Tag as a direction 1..16. Tags do stray outside 1..16 in play (an enemy that keeps its
// design tag 0 turns on to -1, -2, ... until a swerve brings it back), and a stray tag must
// never reach past the ends of a table. Wrapping keeps every tag inside 1..16 unchanged.
int WrapDirection(std::int32_t d) {
    const std::int64_t r = (static_cast<std::int64_t>(d) - 1) % 16;
    return static_cast<int>(r < 0 ? r + 17 : r + 1);
}

}  // namespace

// The table indices are where a stray tag would meet a table, so the wrap lives here and only
// here. A tag of 0 or below keeps the index 16 (east): the game has always walked such an ant
// east until it swerves, and that stays. Above 16 the tag is read as the direction it wraps to.
int StepIndex(std::int32_t d) {
    if (d <= 0) return 16;
    const int i = WrapDirection(d) - 1;
    return i < 1 ? 16 : i;
}

// Here even a tag of 0 or below is wrapped first: without it a tag of -7 or less would still
// be below 1 after adding 16. For tags from -6 up the wrap gives the same index as before.
int OppositeStepIndex(std::int32_t d) {
    const int i = WrapDirection(d) - 9;
    return i < 1 ? i + 16 : i;
}

int PictureOfDirection(std::int32_t d) {
    const std::int64_t r = (kNorth - static_cast<std::int64_t>(d)) % 16;
    return static_cast<int>(r < 0 ? r + 16 : r) + 1;
}

void BuildStepTable(int length, StepTable& dx, StepTable& dy) {
    for (int i = 1; i <= 16; ++i) {
        // 0.392, not pi/8: the axis steps come out one pixel short of the length, and the
        // game's feel is built on those tables.
        const double a = i * 0.392;
        dx[i] = static_cast<std::int8_t>(static_cast<int>(std::cos(a) * length));
        dy[i] = static_cast<std::int8_t>(static_cast<int>(std::sin(a) * length));
    }
}

void BuildPlayerSteps(MovementGroup& mv) {
    BuildStepTable(mv.player_step, mv.step_dx, mv.step_dy);
}

void BuildEnemySteps(MovementGroup& mv) {
    BuildStepTable(mv.enemy_step, mv.enemy_step_dx, mv.enemy_step_dy);
    BuildStepTable(mv.enemy_fast_step, mv.enemy_fast_dx, mv.enemy_fast_dy);
}

void BuildAcidSteps(MovementGroup& mv, StepTable& acid_dx, StepTable& acid_dy) {
    mv.acid_step = 20;
    BuildStepTable(mv.acid_step, acid_dx, acid_dy);
}

void SetEnemyTuning(MovementGroup& mv, const ui::Sprite& target) {
    mv.enemy_target = &target;
    mv.enemy_reach = 5;
    mv.enemy_step = 5;
    mv.enemy_fast_step = 6;
    mv.enemy_base_mode = kStandStill;
    BuildEnemySteps(mv);
    mv.extra_walls_on = false;
    mv.fast_enemies = false;
}

void SyncPlayerDirIndex(MovementGroup& mv, const ui::Sprite& s) {
    mv.player_dir_index = static_cast<std::int8_t>(StepIndex(s.Tag));
    mv.player_step = 6;
}

}  // namespace sotilas
