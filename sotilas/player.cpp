/*
 * Moves and turns the player's sprite in sixteen directions. Forward steps read player_dir_index,
 * while slides, backward steps and knock-backs read Tag, so code that changes Tag must also call
 * SyncPlayerDirIndex, as both turns do. The step and picture tables must be filled first.
 */
#include "sotilas/player.h"

#include <cmath>
#include <cstdint>

#include "sotilas/collisions.h"
#include "sotilas/directions.h"

namespace sotilas {
namespace {

void MoveBy(ui::Sprite& s, int dx, int dy) {
    s.Left = static_cast<std::int16_t>(s.Left + dx);
    s.Top = static_cast<std::int16_t>(s.Top + dy);
}

// One slide step: the step-table rule with length 4 at an axis index (16 east, 12 north,
// 8 west, 4 south), three pixels after truncation.
struct Slide {
    std::int16_t dx, dy;
};
Slide SlideStep(int index) {
    const double a = index * 0.392;
    // Index 16 gives (3, 0) and index 12 gives (0, -3), since 3.99 truncates to 3.
    return {static_cast<std::int16_t>(static_cast<int>(std::cos(a) * 4)),
            static_cast<std::int16_t>(static_cast<int>(std::sin(a) * 4))};
}

// Takes the step unless the way is blocked; tells whether it moved.
bool TryStep(const MovementGroup& mv, ui::Sprite& s, Slide step) {
    if (PlayerBlocked(mv, s, step.dx, step.dy)) return false;
    MoveBy(s, step.dx, step.dy);
    return true;
}

}  // namespace

void MovePlayerForward(MovementGroup& mv, ui::Sprite& s) {
    const std::int16_t dx = mv.step_dx[mv.player_dir_index];
    const std::int16_t dy = mv.step_dy[mv.player_dir_index];
    // A blocked step is not shortened to reach the wall; the slide replaces it.
    if (PlayerBlocked(mv, s, dx, dy)) {
        SlidePlayer(mv, s);
        return;
    }
    MoveBy(s, dx, dy);
}

void SlidePlayer(MovementGroup& mv, ui::Sprite& s) {
    // The horizontal slide goes first whatever the heading leans to; an axis heading has
    // nothing to slide along.
    int first = 0, second = 0;
    switch (s.Tag) {
        case 14:
        case 15:
        case 16:
            first = 16, second = 12;
            break;
        case 10:
        case 11:
        case 12:
            first = 8, second = 12;
            break;
        case 6:
        case 7:
        case 8:
            first = 8, second = 4;
            break;
        case 2:
        case 3:
        case 4:
            first = 16, second = 4;
            break;
        default:
            return;
    }
    // The second slide is tried only if the first is blocked, so one call moves along one axis at
    // most. Tag 15 tries (3, 0), then (0, -3).
    if (TryStep(mv, s, SlideStep(first))) return;
    TryStep(mv, s, SlideStep(second));
}

void MovePlayerBackward(MovementGroup& mv, ui::Sprite& s) {
    // Heading 13 gives index 4, the step (0, 5) down the screen. A blocked backward step does not
    // slide.
    const int k = OppositeStepIndex(s.Tag);
    TryStep(mv, s, {mv.step_dx[k], mv.step_dy[k]});
}

void KnockBack(const MovementGroup& mv, ui::Sprite& s) {
    const int k = OppositeStepIndex(s.Tag);
    MoveBy(s, mv.step_dx[k], mv.step_dy[k]);
}

void TurnPlayerRight(MovementGroup& mv, ui::Sprite& s) {
    // The 64-bit sum cannot overflow, even at the largest Tag.
    const std::int64_t t = static_cast<std::int64_t>(s.Tag) + 1;
    s.Tag = t > 16 ? 1 : static_cast<std::int32_t>(t);
    SyncPlayerDirIndex(mv, s);
    ShowPlayerPicture(mv, s);
}

void TurnPlayerLeft(MovementGroup& mv, ui::Sprite& s) {
    const std::int64_t t = static_cast<std::int64_t>(s.Tag) - 1;
    // Turning left from 1 gives 0, which wraps to 16.
    s.Tag = t <= 0 ? 16 : static_cast<std::int32_t>(t);
    SyncPlayerDirIndex(mv, s);
    ShowPlayerPicture(mv, s);
}

void ShowPlayerPicture(const MovementGroup& mv, ui::Sprite& s) {
    // A Tag outside 1 to 16 keeps the picture already shown. Tag 13 shows picture 1 and Tag 12
    // picture 2.
    if (s.Tag < 1 || s.Tag > 16) return;
    s.CopyPicture(*mv.player_pic[PictureOfDirection(s.Tag)]);
}

}  // namespace sotilas
