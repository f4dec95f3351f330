#include "hosti/mines.h"

#include <cstdint>
#include <cstdio>

#include "hosti/acid.h"
#include "sotilas/collisions.h"

namespace hosti {
namespace {

// The mine lies under the middle of the ant.
constexpr int kMineOffset = 10;
// The 5 by 5 marker sits 2 pixels up and left of the 6 by 6 mine; the 32 by 32 cloud is
// centred on the marker.
constexpr int kMarkerOffset = 2;
constexpr int kCloudOffset = 14;
// The puffing sequence tox1..tox6, then the cloud's own final picture tox7, tox8 or tox9.
constexpr int kPuffSteps = 6;

bool TouchesAnyEnemy(const TForce& f, const ui::Sprite& s) {
    for (int k = 1; k <= sotilas::kEnemySlots; ++k) {
        if (sotilas::Touches(s, f.enemy[k])) return true;
    }
    return false;
}

bool OnAnyHole(const TForce& f) {
    for (int k = 1; k <= 4; ++k) {
        if (sotilas::Touches(f.mies, f.kolo[k])) return true;
    }
    return false;
}

}  // namespace

void DropMine(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    if (OnAnyHole(f)) return;
    if (!(gs.mines_dropped < gs.mines_max)) return;

    // A slot serves once per level: its cloud stays up once the mine has gone off.
    int slot = 0;
    for (int k = 1; k <= 3; ++k) {
        if (!f.pullo[k].Visible && !f.toxic[k].Visible) {
            slot = k;
            break;
        }
    }
    if (slot == 0) return;

    ui::Sprite& mine = f.pullo[slot];
    mine.Visible = true;
    mine.Left = static_cast<std::int16_t>(f.mies.Left + kMineOffset);
    mine.Top = static_cast<std::int16_t>(f.mies.Top + kMineOffset);

    ++gs.mines_dropped;
    --gs.mines_left;
    char text[8];
    std::snprintf(text, sizeof text, "x %d", static_cast<int>(gs.mines_left));
    f.pullot.Caption = text;
    f.Play(f.cue.mine);
}

void TriggerMines(Game& g) {
    TForce& f = g.Force;

    for (int k = 1; k <= 3; ++k) {
        ui::Sprite& mine = f.pullo[k];
        if (!mine.Visible || !TouchesAnyEnemy(f, mine)) continue;

        ui::Sprite& marker = f.toxic0[k];
        ui::Sprite& cloud = f.toxic[k];
        mine.Visible = false;
        marker.Left = static_cast<std::int16_t>(mine.Left - kMarkerOffset);
        marker.Top = static_cast<std::int16_t>(mine.Top - kMarkerOffset);
        cloud.Left = static_cast<std::int16_t>(marker.Left - kCloudOffset);
        cloud.Top = static_cast<std::int16_t>(marker.Top - kCloudOffset);
        marker.Visible = true;
        cloud.Visible = true;
        // The one timer follows the newest cloud; cloud_step carries on from where it stands.
        f.PuffingCloud() = k;
        f.laajene.Enabled = true;
        f.Play(f.cue.cloud);
    }
}

void PoisonMarkerStep(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    for (int k = 1; k <= 3; ++k) {
        const ui::Sprite& marker = f.toxic0[k];
        if (marker.Visible && gs.game_on && TouchesAnyEnemy(f, marker)) CheckEnemyHits(g);
    }
}

void laajeneTimer(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    const std::int32_t k = f.PuffingCloud();
    if (k < 1 || k > 3) return;
    ui::Sprite& cloud = f.toxic[k];

    // Phase 0 is only ever met by the first cloud of a level: it shows nothing new.
    if (gs.cloud_step >= 1 && gs.cloud_step <= kPuffSteps) {
        cloud.CopyPicture(*g.sotakuva.tox[gs.cloud_step]);
    }
    ++gs.cloud_step;
    if (gs.cloud_step > kPuffSteps) {
        gs.cloud_step = 1;
        cloud.CopyPicture(*g.sotakuva.tox[kPuffSteps + k]);
        f.laajene.Enabled = false;
    }
}

}  // namespace hosti
