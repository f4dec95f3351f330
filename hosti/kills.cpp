#include "hosti/kills.h"

#include "hosti/text.h"

#include <string>

#include "hosti/critters.h"
#include "hosti/results.h"
#include "sotilas/collisions.h"
#include "sotilas/player.h"
#include "sotilas/steering.h"

namespace hosti {
namespace {

// A killed enemy is parked here until its slot comes out of a hole again.
constexpr std::int16_t kKilledPark = -22;
// Below this width a six-ant game bites one pixel harder.
constexpr int kSixAntBiteWidth = 75;

void ShowPrompt(ui::Label& prompt) {
    prompt.Left = 0;
    prompt.Top = 8;
    prompt.Visible = true;
}

// The beetle comes in from below the bottom edge; the enemies turn to it.
void BringBeetle(Game& g, std::int16_t left) {
    TForce& f = g.Force;
    f.koppis.Top = static_cast<std::int16_t>(f.ClientHeight + 20);
    f.koppis.Left = left;
    f.koppis.Visible = true;
    f.kuoriain.Enabled = true;
    g.gs.enemy_mode = sotilas::kChaseBeetle;
}

}  // namespace

void KillEnemy(Game& g, ui::Sprite& enemy) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    LaunchBee(g);

    for (int k = 1; k <= sotilas::kEnemyFamily; ++k) {
        if (&f.enemy[k] == &enemy) {
            gs.enemy_dead[k] = true;
            break;
        }
    }

    ++gs.kills;
    FormatCaption(f.ammutut.Caption, "x %d", gs.kills);

    sotilas::KnockBack(gs, enemy);

    for (int k = 1; k <= 70; ++k) {
        if (!f.ant[k].Visible) {
            PlaceAt(f.ant[k], enemy);
            break;
        }
    }

    enemy.Visible = false;
    enemy.Left = kKilledPark;
    enemy.Top = kKilledPark;
    f.Play(f.cue.kill);

    // A drop still in flight can kill the last enemy after the player has died: the kill
    // counts, but a dead player has not won the level.
    if (!gs.game_on) return;
    if (gs.enemies_spawned != static_cast<std::int16_t>(gs.enemies_total)) return;
    for (int k = 1; k <= sotilas::kEnemySlots; ++k) {
        if (!gs.enemy_dead[k]) return;
    }
    // The last enemy of the level: the player stays in play and may walk on to the next level.
    gs.death_time = static_cast<std::int32_t>(g.Tick());
    ShowPrompt(f.etene);
    f.gameover.Visible = false;
    ShowResults(g);
    f.Play(f.cue.won);
}

void PlaceAt(ui::Sprite& s, const ui::Sprite& where) {
    s.Left = where.Left;
    s.Top = where.Top;
    s.Visible = true;
}

void LaunchBee(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (f.bee1.Visible || f.sokeri.Left >= 0 || gs.level == 5) return;
    // One kill in eight sends the bee.
    if (1 + g.platform.RandomBelow(8) != 8) return;
    f.bee1.Top = f.ClientHeight;
    f.bee1.Left = static_cast<std::int16_t>(g.platform.RandomBelow(f.ClientWidth - 11 + 1));
    gs.bee_flying = true;
    f.bee1.Visible = true;
    f.Play(f.cue.bee);
}

void BiteStep(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (!gs.game_on || !f.mies.Visible) return;

    bool bitten = false;
    for (int k = 1; k <= sotilas::kEnemySlots && !bitten; ++k)
        bitten = sotilas::Touches(f.mies, f.enemy[k]);
    for (int k = 1; k <= 3 && !bitten; ++k)
        bitten = sotilas::Touches(f.mies, f.toxic0[k]);
    if (!bitten) return;

    if (f.kesto.Width > 2) {
        f.kesto.Width = static_cast<std::int16_t>(f.kesto.Width - 2);
        f.Play(f.cue.bite);
    } else {
        KillPlayer(g);
    }
    if (f.kesto.Width > 2 && f.kesto.Width < kSixAntBiteWidth && f.six_ants.Checked) {
        f.kesto.Width = static_cast<std::int16_t>(f.kesto.Width - 1);
    }
}

void HazardZoneStep(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    if (gs.level != 4) return;
    for (int k = 6; k <= 9; ++k) {
        if (!sotilas::Touches(f.mies, f.este[k])) continue;
        if (f.kesto.Width > 3) {
            f.kesto.Width = static_cast<std::int16_t>(f.kesto.Width - 2);
            // A dead ant lying in a zone still loses width, but no longer feels it.
            if (gs.game_on) f.Play(f.cue.bite);
        } else if (gs.game_on) {
            KillPlayer(g);
        }
        return;
    }
}

void KillPlayer(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    gs.death_time = static_cast<std::int32_t>(g.Tick());
    gs.game_on = false;
    gs.fire_held = false;
    f.mies.CopyPicture(f.hahmo_death);
    if (f.koppis.Visible) gs.enemy_mode = sotilas::kChaseBeetle;
    ShowPrompt(f.gameover);
    // The level reset locked the ant count; between levels it may change again.
    f.GameSpeed1.Enabled = true;
    f.etene.Visible = false;
    if (gs.level == 1) BringBeetle(g, static_cast<std::int16_t>(f.ClientWidth - kBeetleFromRight));
    if (gs.level == 4) BringBeetle(g, kBeetleLeftLevel4);
    ShowResults(g);
    f.Play(f.cue.death);
}

}  // namespace hosti
