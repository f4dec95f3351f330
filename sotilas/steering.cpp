#include "sotilas/steering.h"

#include <cstdlib>

#include "sotilas/avoidance.h"
#include "sotilas/directions.h"

namespace sotilas {
namespace {

// What a step of one frame does once the way ahead is known to be free.
void HeadFor(MovementGroup& mv, ui::Sprite& e, const ui::Sprite& target) {
    TurnEnemyToward(e, AimEnemy(mv, e, target));
    mv.enemy_tag_after = static_cast<std::uint8_t>(e.Tag);
    ShowEnemyPicture(mv, e);
    AdvanceEnemy(mv, e);
}

}  // namespace

void StepEnemy(MovementGroup& mv, ui::Sprite& e, std::uint8_t mode) {
    if (mode == kUseBaseMode) mode = mv.enemy_base_mode;
    const int i = StepIndex(e.Tag);
    if (EnemyBlocked(mv, e, mv.enemy_step_dx[i], mv.enemy_step_dy[i])) {
        // A blocked ant swerves whatever it was doing.
        UnstackEnemy(mv, e);
        mv.enemy_tag_before = static_cast<std::uint8_t>(e.Tag);
        EnemyDodge(mv, e);
        mv.enemy_tag_after = static_cast<std::uint8_t>(e.Tag);
        ShowEnemyPicture(mv, e);
        AdvanceEnemy(mv, e);
        return;
    }
    mv.enemy_tag_before = static_cast<std::uint8_t>(e.Tag);
    switch (mode) {
        case kChasePlayer:
            HeadFor(mv, e, *mv.enemy_target);
            break;
        case kChaseBeetle:
            HeadFor(mv, e, *mv.beetle_target);
            break;
        case kGoHome:
            TurnEnemyToward(e, AimEnemy(mv, e, *mv.nest_target));
            mv.enemy_tag_after = static_cast<std::uint8_t>(e.Tag);
            // An ant at home keeps turning but neither moves nor changes its picture.
            if (EnemyReached(mv, e, *mv.nest_target)) return;
            ShowEnemyPicture(mv, e);
            AdvanceEnemy(mv, e);
            break;
        default:
            break;
    }
}

void AdvanceEnemy(MovementGroup& mv, ui::Sprite& e) {
    const int i = StepIndex(e.Tag);
    // The test always uses the normal step, also when the ant takes the longer fast one.
    if (EnemyBlocked(mv, e, mv.enemy_step_dx[i], mv.enemy_step_dy[i])) return;
    const int dx = mv.fast_enemies ? mv.enemy_fast_dx[i] : mv.enemy_step_dx[i];
    const int dy = mv.fast_enemies ? mv.enemy_fast_dy[i] : mv.enemy_step_dy[i];
    e.Left = static_cast<std::int16_t>(e.Left + dx);
    e.Top = static_cast<std::int16_t>(e.Top + dy);
}

int AimEnemy(MovementGroup& mv, ui::Sprite& e, const ui::Sprite& t) {
    UnstackEnemy(mv, e);
    // Both aim points sit 9 pixels into the sprite whatever its size.
    const long long dx = (t.Left + 9) - (e.Left + 9);
    const long long dy = (t.Top + 9) - (e.Top + 9);
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) return dy > 0 ? kSouth : kNorth;

    // The sector is how many of the steepness thresholds 0.199, 0.668, 1.497 and 5.02 the
    // ratio |dy| / |dx| exceeds, counted in integers so a ratio on a threshold stays below it.
    const long long ax = std::llabs(dx), ay = std::llabs(dy);
    int k = 0;
    if (1000 * ay > 199 * ax) ++k;
    if (1000 * ay > 668 * ax) ++k;
    if (1000 * ay > 1497 * ax) ++k;
    if (100 * ay > 502 * ax) ++k;

    static constexpr int kByQuadrant[5][4] = {
        // dx > 0 dy >= 0, dx < 0 dy >= 0, dx < 0 dy < 0, dx > 0 dy < 0
        {1, 9, 9, 1}, {2, 8, 10, 16}, {3, 7, 11, 15}, {4, 6, 12, 14}, {5, 5, 13, 13},
    };
    const int q = dy >= 0 ? (dx > 0 ? 0 : 1) : (dx < 0 ? 2 : 3);
    return kByQuadrant[k][q];
}

void TurnEnemyToward(ui::Sprite& e, int d) {
    // 0 is the aim with nothing to aim at: the ant keeps its heading.
    if (d == 0) return;
    const std::int64_t t = e.Tag;
    const std::int64_t diff = d - t;
    if (diff == 0) return;
    // One direction per frame the shorter way round. Only the exact results 17 and 0 wrap: an
    // ant with a stray tag of 0 or below keeps counting down until a swerve brings it back.
    std::int64_t next;
    if ((diff >= 1 && diff <= 8) || diff <= -9) {
        next = t + 1;
        if (next == 17) next = 1;
    } else {
        next = t - 1;
        if (next == 0) next = 16;
    }
    e.Tag = static_cast<std::int32_t>(next);
}

bool EnemyReached(const MovementGroup& mv, const ui::Sprite& e, const ui::Sprite& t) {
    const long long ddx = (e.Left + e.Width / 2) - (t.Left + t.Width / 2);
    const long long ddy = (e.Top + e.Height / 2) - (t.Top + t.Height / 2);
    // The distance, truncated to whole pixels, is at most the reach exactly when the squared
    // distance lies below (reach + 1) squared.
    if (mv.enemy_reach < 0) return false;
    const long long limit = static_cast<long long>(mv.enemy_reach) + 1;
    return ddx * ddx + ddy * ddy < limit * limit;
}

void ShowEnemyPicture(const MovementGroup& mv, ui::Sprite& e) {
    if (mv.enemy_tag_before == mv.enemy_tag_after) return;
    if (e.Tag < 1 || e.Tag > 16) return;
    e.CopyPicture(*mv.enemy_pic[PictureOfDirection(e.Tag)]);
}

}  // namespace sotilas
