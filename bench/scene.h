#pragma once

// The scenes the benchmarks measure, set up directly on a running program.

#include <array>
#include <cstdint>

#include "hosti/game.h"
#include "hosti/keys.h"

namespace bench {

// Level 5 with all ten enemies out around the player ant, facing every which way, so that
// every frame steers, blocks, unsticks and bites. With `weapons` a drop is in flight (Ctrl
// held, so a new one follows each that ends), the three poison clouds stand in the corners
// and the bee rises from the bottom edge. Returns false if the scene did not come about.
inline bool SetUpLevel5(hosti::Game& g, bool weapons, std::int16_t health) {
    hosti::TForce& f = g.Force;
    hosti::GameState& gs = g.gs;
    f.Level51.Click();

    struct Spot {
        int left, top, tag;
    };
    static constexpr std::array<Spot, 10> kEnemies = {{{130, 130, 1},
                                                       {180, 110, 3},
                                                       {300, 110, 6},
                                                       {350, 140, 9},
                                                       {140, 290, 11},
                                                       {200, 330, 13},
                                                       {260, 340, 14},
                                                       {320, 330, 16},
                                                       {380, 290, 2},
                                                       {450, 340, 5}}};
    for (std::size_t k = 1; k <= 10; ++k) {
        ui::Sprite& e = f.enemy[k];
        e.Left = static_cast<std::int16_t>(kEnemies[k - 1].left);
        e.Top = static_cast<std::int16_t>(kEnemies[k - 1].top);
        e.Tag = kEnemies[k - 1].tag;
        e.Visible = true;
        gs.enemy_dead[k] = false;
    }
    gs.enemies_spawned = 10;
    f.kesto.Width = health;
    if (weapons) {
        f.mies.Tag = 13;
        f.OnKeyDown(hosti::VK_CONTROL);
        static constexpr std::array<std::array<int, 2>, 4> kMarkers = {
            {{0, 0}, {20, 350}, {488, 260}, {250, 20}}};
        for (std::size_t k = 1; k <= 3; ++k) {
            f.toxic0[k].Left = static_cast<std::int16_t>(kMarkers[k][0]);
            f.toxic0[k].Top = static_cast<std::int16_t>(kMarkers[k][1]);
            f.toxic0[k].Visible = true;
            f.toxic[k].Left = static_cast<std::int16_t>(kMarkers[k][0] - 14);
            f.toxic[k].Top = static_cast<std::int16_t>(kMarkers[k][1] - 14);
            f.toxic[k].Visible = true;
            f.toxic[k].CopyPicture(*g.sotakuva.tox[6 + k]);
        }
        f.bee1.Left = 300;
        f.bee1.Top = f.ClientHeight;
        f.bee1.Visible = true;
        gs.bee_flying = true;
    }
    int out = 0;
    for (std::size_t k = 1; k <= 10; ++k)
        out += gs.enemy_dead[k] ? 0 : 1;
    return gs.level == 5 && gs.game_on && out == 10 &&
           (!weapons || (gs.acid_flying && gs.bee_flying));
}

}  // namespace bench
