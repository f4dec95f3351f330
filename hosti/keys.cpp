#include "hosti/keys.h"

#include "hosti/acid.h"
#include "hosti/levels.h"
#include "hosti/mines.h"
#include "sotilas/player.h"
#include "sotilas/steering.h"

namespace hosti {
namespace {

bool AllEnemiesDead(const GameState& gs) {
    for (int k = 1; k <= sotilas::kEnemyFamily; ++k) {
        if (!gs.enemy_dead[k]) return false;
    }
    return true;
}

}  // namespace

// Runs for every key-down, auto-repeats included; the handler only sets flags and starts
// actions, the walking itself happens in the frames.
void FormKeyDown(Game& g, int key) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    // Replay after a death: the same level again, with the health it was given.
    if (!gs.game_on) {
        if (key == VK_SPACE && gs.level >= 1 && gs.level <= 5) {
            gs.enemy_base_mode = sotilas::kChasePlayer;
            StartLevel(g, gs.level);
        } else {
            return;
        }
    }

    // A Ctrl press while a drop is still flying does not arm the acid.
    if (gs.game_on && key == VK_CONTROL && !gs.acid_flying) gs.fire_held = true;

    // Any key-down spits again once the previous drop has ended, as long as Ctrl is held.
    if (gs.game_on && gs.fire_held && !gs.acid_flying) SpitAcid(g);

    if (!gs.game_on) return;

    // A held Left or Right turns once now and then by its timer, so the window system's own
    // repeat is ignored while the timer runs.
    if (key == VK_LEFT && !f.sotilas_vasen.Enabled) {
        sotilas::TurnPlayerLeft(gs, f.mies);
        f.sotilas_vasen.Enabled = true;
        return;
    }
    if (key == VK_RIGHT && !f.sotilas_oikea.Enabled) {
        sotilas::TurnPlayerRight(gs, f.mies);
        f.sotilas_oikea.Enabled = true;
        return;
    }
    if (key == VK_UP && !gs.moving_forward) {
        gs.moving_backward = false;
        gs.moving_forward = true;
        return;
    }
    if (key == VK_DOWN && !gs.moving_backward) {
        gs.moving_forward = false;
        gs.moving_backward = true;
        return;
    }

    if (gs.game_on && key == VK_SHIFT) DropMine(g);

    // The level is over only when the last enemy the holes may let out has come out and died.
    if (key == VK_SPACE && gs.game_on && gs.enemies_spawned == gs.enemies_total &&
        AllEnemiesDead(gs)) {
        gs.enemy_base_mode = sotilas::kChasePlayer;
        // Levels 1 to 4 lead to the next level, level 5 to the closing screen.
        if (gs.level >= 1 && gs.level <= 4) {
            ++gs.level;
            StartLevel(g, gs.level);
        } else if (gs.level == 5) {
            gs.level = 6;
            ShowTheEnd(g);
        }
    }
}

void FormKeyUp(Game& g, int key) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    switch (key) {
        case VK_LEFT:
            f.sotilas_vasen.Enabled = false;
            break;
        case VK_RIGHT:
            f.sotilas_oikea.Enabled = false;
            break;
        // Releasing either stops the ant, even while the other is still held.
        case VK_UP:
        case VK_DOWN:
            gs.moving_forward = false;
            gs.moving_backward = false;
            break;
        case VK_CONTROL:
            gs.fire_held = false;
            break;
        default:
            break;
    }
}

void sotilas_vasenTimer(Game& g) {
    if (g.gs.game_on) sotilas::TurnPlayerLeft(g.gs, g.Force.mies);
}

void sotilas_oikeaTimer(Game& g) {
    if (g.gs.game_on) sotilas::TurnPlayerRight(g.gs, g.Force.mies);
}

}  // namespace hosti
