#include "hosti/acid.h"

#include <cmath>
#include <cstdint>

#include "hosti/kills.h"
#include "sotilas/avoidance.h"
#include "sotilas/collisions.h"

namespace hosti {
namespace {

// The drop's range: the flight ends once the integer part of the distance reaches this.
constexpr int kAcidRange = 90;
// The drop leaves the ant this far right of and below its top-left corner.
constexpr int kSpitOffset = 8;

bool TouchedByDropOrMarker(const TForce& f, const ui::Sprite& enemy) {
    return sotilas::Touches(f.luoti, enemy) || sotilas::Touches(f.toxic0[1], enemy) ||
           sotilas::Touches(f.toxic0[2], enemy) || sotilas::Touches(f.toxic0[3], enemy);
}

// Killed enemies are parked at (-22,-22), which a drop leaving the field over the top-left
// corner still reaches; a dead ant must not die again, or the kill count would pass the number
// of ants that came out and the level would be "won" a second time with a new time and rank.
bool IsDead(const Game& g, int k) {
    return g.gs.enemy_dead[k];
}

}  // namespace

void SpitAcid(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    // The ant's visibility does not matter: an ant hidden in a tunnel spits from where it stands.
    f.luoti.Tag = f.mies.Tag;
    f.luoti.Left = static_cast<std::int16_t>(f.mies.Left + kSpitOffset);
    f.luoti.Top = static_cast<std::int16_t>(f.mies.Top + kSpitOffset);
    gs.acid_start_x = f.luoti.Left;
    gs.acid_start_y = f.luoti.Top;
    f.luoti.Visible = true;
    // The same index rule as the ant's own forward walk, so the drop flies the way it faces.
    gs.acid_dir = static_cast<std::int8_t>(f.luoti.Tag - 1);
    if (gs.acid_dir < 1) gs.acid_dir = 16;
    gs.acid_flying = true;
    f.Play(f.cue.acid);
}

void AcidFlightStep(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    if (!gs.acid_flying) return;
    // acid_dir is always 1..16 once a drop has been spat; wrap anyway so a stray value can
    // never read outside the table.
    int i = gs.acid_dir;
    if (i < 1 || i > 16) i = ((i - 1) % 16 + 16) % 16 + 1;
    f.luoti.Left = static_cast<std::int16_t>(f.luoti.Left + gs.acid_dx[i]);
    f.luoti.Top = static_cast<std::int16_t>(f.luoti.Top + gs.acid_dy[i]);
    MoveAcid(g);
}

void MoveAcid(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    if (!sotilas::EnemyBlocked(gs, f.luoti, 0, 0) && !AcidOutOfRange(g)) return;

    if (gs.fire_held) {
        // Ctrl is still down: the next drop leaves the ant in this same frame.
        AcidHits(g);
        SpitAcid(g);
    } else {
        CheckEnemyHits(g);
        gs.acid_flying = false;
        f.luoti.Visible = false;
    }
}

bool AcidOutOfRange(Game& g) {
    const GameState& gs = g.gs;
    const TForce& f = g.Force;

    const auto dx = static_cast<std::int16_t>(f.luoti.Left - gs.acid_start_x);
    const auto dy = static_cast<std::int16_t>(f.luoti.Top - gs.acid_start_y);
    const double squared = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    const auto d = static_cast<std::int32_t>(std::sqrt(squared));
    return d >= kAcidRange;
}

void AcidHits(Game& g) {
    TForce& f = g.Force;

    for (int k = 1; k <= sotilas::kEnemySlots; ++k) {
        if (IsDead(g, k)) continue;
        if (sotilas::Touches(f.luoti, f.enemy[k])) {
            KillEnemy(g, f.enemy[k]);
            return;
        }
    }
}

void CheckEnemyHits(Game& g) {
    TForce& f = g.Force;

    // Enemy order decides, not the kind of touch: the lowest-numbered enemy touching the drop
    // or any poison marker dies, and only that one.
    for (int k = 1; k <= sotilas::kEnemySlots; ++k) {
        if (IsDead(g, k)) continue;
        if (TouchedByDropOrMarker(f, f.enemy[k])) {
            KillEnemy(g, f.enemy[k]);
            return;
        }
    }
}

}  // namespace hosti
