#include "sotilas/avoidance.h"

#include "sotilas/collisions.h"

namespace sotilas {
namespace {

constexpr std::int16_t kNudge = 4;

// Moves `s` one nudge along an axis, the negative way first; nothing when both ways are barred.
void Nudge(MovementGroup& mv, ui::Sprite& s, bool vertical) {
    const std::int16_t minus = -kNudge;
    if (!EnemyBlocked(mv, s, vertical ? 0 : minus, vertical ? minus : 0)) {
        (vertical ? s.Top : s.Left) -= kNudge;
    } else if (!EnemyBlocked(mv, s, vertical ? 0 : kNudge, vertical ? kNudge : 0)) {
        (vertical ? s.Top : s.Left) += kNudge;
    }
}

}  // namespace

bool EnemyBlocked(const MovementGroup& mv, const ui::Element& s, std::int16_t dx, std::int16_t dy) {
    if (LeavesField(s, *mv.enemy_field, dx, dy)) return true;
    for (int k = 1; k <= 5; ++k)
        if (OverlapAfterMove(s, *mv.enemy_walls[k], dx, dy)) return true;
    if (mv.extra_walls_on) {
        for (int k = 6; k <= 9; ++k)
            if (OverlapAfterMove(s, *mv.enemy_walls[k], dx, dy)) return true;
    }
    // An ant is never tested against the slot that bears its own name. Element names are
    // unique and slot k is the sprite "enemy<k>", so the slot itself says the same.
    for (int k = 1; k <= kEnemySlots; ++k) {
        if (&s == mv.enemy_ants[k]) continue;
        if (OverlapAfterMove(s, *mv.enemy_ants[k], dx, dy)) return true;
    }
    return false;
}

void EnemyDodge(MovementGroup& mv, ui::Sprite& e) {
    UnstackEnemy(mv, e);
    // Always three directions to the left. Adding 16 once is all the game does, so a stray
    // tag far below 1 takes a few swerves to come back into 1..16.
    std::int64_t t = static_cast<std::int64_t>(e.Tag) - 3;
    if (t < 1) t += 16;
    e.Tag = static_cast<std::int32_t>(t);
}

void UnstackEnemy(MovementGroup& mv, ui::Sprite& e) {
    for (int k = 1; k <= kEnemySlots; ++k) {
        ui::Sprite& other = *mv.enemy_ants[k];
        if (&other == &e || !Touches(e, other)) continue;
        SeparateEnemies(mv, other, e);
        // enemy3 alone does not end the search: the ant goes on to the others after it.
        if (k != 3) return;
    }
    const std::int16_t w = mv.enemy_field->ClientWidth;
    const std::int16_t h = mv.enemy_field->ClientHeight;
    if (e.Left < 0) e.Left = 1;
    if (e.Top < 0) e.Top = 1;
    if (static_cast<std::int16_t>(e.Left + e.Width) > w)
        e.Left = static_cast<std::int16_t>(w - e.Width - 1);
    if (static_cast<std::int16_t>(e.Top + e.Height) > h)
        e.Top = static_cast<std::int16_t>(h - e.Height - 1);
}

void SeparateEnemies(MovementGroup& mv, ui::Sprite& a, ui::Sprite& b) {
    // EnemyBlocked on one ant also tests it against the other, so a nudge is only taken when
    // it ends the contact.
    Nudge(mv, a, false);
    if (!Touches(b, a)) return;
    Nudge(mv, b, false);
    if (!Touches(b, a)) return;
    Nudge(mv, a, true);
    if (!Touches(b, a)) return;
    Nudge(mv, b, true);
}

}  // namespace sotilas
