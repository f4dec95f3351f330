#include "hosti/critters.h"

#include <cstdint>

#include "sotilas/collisions.h"

namespace hosti {
namespace {

constexpr int kBeeRise = 7;
constexpr int kBeetleRise = 5;
constexpr int kSugarHealth = 25;
constexpr std::int16_t kSugarParked = -200;
// The bee drops its sugar only once it is this far above the bottom edge.
constexpr int kSugarDropHeight = 100;

}  // namespace

void BeeStep(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    if (!gs.bee_flying) return;
    f.bee1.Top = static_cast<std::int16_t>(f.bee1.Top - kBeeRise);
    BeeDropsSugar(g);
    if (f.bee1.Top + f.bee1.Height < 0) {
        f.bee1.Top = f.ClientHeight;
        gs.bee_flying = false;
        f.bee1.Visible = false;
    }
}

void BeeDropsSugar(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    // Sugar at left 0 counts as absent here, so it then keeps following the bee.
    if (f.sokeri.Left > 0) return;
    // The sugar must fall where the player ant can reach it.
    if (sotilas::PlayerBlocked(gs, f.bee1, 0, 0)) return;
    if (f.bee1.Top < f.ClientHeight - kSugarDropHeight) {
        f.sokeri.Left = f.bee1.Left;
        f.sokeri.Top = f.bee1.Top;
    }
}

void SugarStep(Game& g) {
    TForce& f = g.Force;

    if (sotilas::Touches(f.mies, f.sokeri)) EatSugar(g);
}

void EatSugar(Game& g) {
    TForce& f = g.Force;

    f.sokeri.Left = kSugarParked;
    // No cap: the bar may grow past the width it started the level with.
    f.kesto.Width = static_cast<std::int16_t>(f.kesto.Width + kSugarHealth);
    f.Play(f.cue.sugar);
}

void kuoriainTimer(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    const auto& koppis = g.sotakuva.koppis;

    // koppis1, koppis2, koppis1, koppis3, ... one picture per tick; phase 0 (right after a
    // level reset) changes none.
    switch (gs.beetle_frame) {
        case 1:
            f.koppis.CopyPicture(*koppis[1]);
            break;
        case 2:
            f.koppis.CopyPicture(*koppis[2]);
            f.Play(f.cue.beetle);  // a step on each of the two walking pictures
            break;
        case 3:
            f.koppis.CopyPicture(*koppis[1]);
            break;
        default:
            break;
    }
    ++gs.beetle_frame;
    if (gs.beetle_frame > 4) {
        f.koppis.CopyPicture(*koppis[3]);
        gs.beetle_frame = 1;
        f.Play(f.cue.beetle);
    }

    f.koppis.Top = static_cast<std::int16_t>(f.koppis.Top - kBeetleRise);
    if (f.koppis.Top + f.koppis.Height < 0) {
        f.koppis.Visible = false;
        f.kuoriain.Enabled = false;
    }
}

}  // namespace hosti
