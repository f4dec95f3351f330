#include "hosti/frame.h"

#include "hosti/acid.h"
#include "hosti/critters.h"
#include "hosti/holes.h"
#include "hosti/kills.h"
#include "hosti/mines.h"
#include "sotilas/player.h"
#include "sotilas/steering.h"

namespace hosti {

void RunFrame(Game& g, bool& done) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    done = false;
    gs.frame_start = static_cast<std::int32_t>(g.Tick());

    if (gs.game_on && gs.moving_forward && f.mies.Visible) {
        sotilas::MovePlayerForward(gs, f.mies);
    } else if (gs.game_on && gs.moving_backward && f.mies.Visible) {
        sotilas::MovePlayerBackward(gs, f.mies);
    }

    for (int k = 1; k <= sotilas::kAlwaysSlots; ++k) {
        if (!gs.enemy_dead[k]) sotilas::StepEnemy(gs, f.enemy[k], gs.enemy_mode);
    }
    if (!f.six_ants.Checked) {
        for (int k = sotilas::kAlwaysSlots + 1; k <= sotilas::kEnemySlots; ++k) {
            if (!gs.enemy_dead[k]) sotilas::StepEnemy(gs, f.enemy[k], gs.enemy_mode);
        }
    }

    // From here on every step tests its own condition, the one place it is written down, so a
    // step called on its own behaves as it does in the frame.
    AcidFlightStep(g);
    HazardZoneStep(g);
    SugarStep(g);
    CheckTunnels(g);
    BeeStep(g);
    SpawnFromHoles(g);
    BiteStep(g);
    TriggerMines(g);
    PoisonMarkerStep(g);
    SwallowEnemies(g);

    gs.frame_end = static_cast<std::int32_t>(g.Tick());
    // Wrap-around subtraction: a tick that passes 2^32 between the two reads still gives the
    // right elapsed time.
    gs.frame_elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(gs.frame_end) -
                                                 static_cast<std::uint32_t>(gs.frame_start));

    ++gs.show_count;
    if (gs.show_count > 20) {
        if (!f.mies.Visible && gs.game_on) f.mies.Visible = true;
        gs.show_count = 0;
    }

    if (gs.frame_elapsed < gs.frame_budget) {
        gs.frame_wait = gs.frame_budget - gs.frame_elapsed;
        WaitFrame(g, gs.frame_wait);
    }
}

void WaitFrame(Game& g, std::int32_t wait) {
    g.platform.WaitFrame(wait);
}

}  // namespace hosti
