#include "hosti/holes.h"

#include "sotilas/collisions.h"
#include "sotilas/steering.h"

namespace hosti {
namespace {

using sotilas::kAlwaysSlots;
using sotilas::kEnemySlots;

// Enemies that reach home leave the field here; their slots stay taken.
constexpr std::int16_t kSwallowedLeft = -20;

// Where a player who enters hole h (1 is "kolo") comes out, by the draw r = 1..3, as indices of
// TForce::kolo. Entering "kolo" always leads to "kolo2".
constexpr int kTunnelExit[5][3] = {
    {0, 0, 0},  // no hole 0
    {2, 2, 2},  // kolo
    {1, 3, 4},  // kolo2
    {1, 2, 4},  // kolo3
    {1, 2, 3},  // kolo4
};

}  // namespace

bool HoleBlocked(Game& g, const ui::Sprite& hole) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (gs.enemy_mode == sotilas::kGoHome) return false;
    for (int k = 1; k <= kAlwaysSlots; ++k) {
        if (sotilas::Touches(f.enemy[k], hole)) return true;
    }
    if (f.six_ants.Checked) return false;
    for (int k = kAlwaysSlots + 1; k <= kEnemySlots; ++k) {
        if (sotilas::Touches(f.enemy[k], hole)) return true;
    }
    return false;
}

void SpawnEnemy(Game& g, const ui::Sprite& hole) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (gs.enemy_mode == sotilas::kGoHome) return;

    int slot = 0;
    for (int k = 1; k <= kAlwaysSlots && slot == 0; ++k) {
        if (gs.enemy_dead[k]) slot = k;
    }
    if (slot == 0 && f.six_ants.Checked) return;
    for (int k = kAlwaysSlots + 1; k <= kEnemySlots && slot == 0; ++k) {
        if (gs.enemy_dead[k]) slot = k;
    }
    if (slot == 0) return;

    ui::Sprite& e = f.enemy[slot];
    e.Visible = true;
    e.Left = static_cast<std::int16_t>(hole.Left + 5);
    e.Top = static_cast<std::int16_t>(hole.Top + 5);
    gs.enemy_dead[slot] = false;
    ++gs.enemies_spawned;
}

void SpawnFromHoles(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (gs.enemies_spawned >= static_cast<std::int16_t>(gs.enemies_total)) return;

    int turn = 0;
    for (int h = 1; h <= 4 && turn == 0; ++h) {
        if (f.HoleTurnTaken(h) == 0 && f.kolo[h].Visible) turn = h;
    }
    if (turn == 0) return;
    if (HoleBlocked(g, f.kolo[turn])) return;

    SpawnEnemy(g, f.kolo[turn]);

    // The rotation moves on whether or not a slot was free: a hole is marked used only when the
    // next one takes part, and the cycle starts over once the last taking part has had its turn.
    switch (turn) {
        case 1:
            if (f.kolo[2].Visible) f.HoleTurnTaken(1) = 1;
            break;
        case 2:
            if (f.kolo[3].Visible) {
                f.HoleTurnTaken(2) = 1;
            } else {
                f.HoleTurnTaken(1) = 0;
            }
            break;
        case 3:
            if (f.kolo[4].Visible) {
                f.HoleTurnTaken(3) = 1;
            } else {
                f.HoleTurnTaken(1) = 0;
            }
            break;
        default:
            for (int h = 1; h <= 4; ++h)
                f.HoleTurnTaken(h) = 0;
            break;
    }
}

void CheckTunnels(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (!gs.in_hole && gs.game_on) {
        for (int h = 1; h <= 4; ++h) {
            if (sotilas::Touches(f.mies, f.kolo[h])) {
                TunnelPlayer(g, f.kolo[h]);
                return;
            }
        }
        return;
    }
    // The latch holds while the ant still stands on any hole, so the hole it came out of does
    // not send it straight on.
    for (int h = 1; h <= 4; ++h) {
        if (sotilas::Touches(f.mies, f.kolo[h])) return;
    }
    gs.in_hole = false;
}

void TunnelPlayer(Game& g, const ui::Sprite& hole) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    g.platform.Randomize();
    gs.show_count = 0;
    f.mies.Visible = false;

    const int r = 1 + g.platform.RandomBelow(3);
    // The hole is told by which of the four it is; each has a name of its own, so this is the
    // same as telling it by its name.
    for (int h = 1; h <= 4; ++h) {
        if (&hole != &f.kolo[h]) continue;
        const ui::Sprite& exit = f.kolo[kTunnelExit[h][r - 1]];
        f.mies.Left = exit.Left;
        f.mies.Top = exit.Top;
        break;
    }
    gs.in_hole = true;
    f.Play(f.cue.tunnel);
}

void SwallowEnemies(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (!gs.game_on && !f.koppis.Visible) gs.enemy_mode = sotilas::kGoHome;
    if (gs.enemy_mode != sotilas::kGoHome) return;
    for (int k = 1; k <= kEnemySlots; ++k) {
        ui::Sprite& e = f.enemy[k];
        if (sotilas::Touches(e, f.kolo[1])) {
            e.Visible = false;
            e.Left = kSwallowedLeft;
        }
    }
}

}  // namespace hosti
