#pragma once

// A level in play on empty ground: no obstacle, no hole, no enemy out, the player ant standing
// in the middle facing north. Tests of the weapons and critters put exactly the sprites they
// need around it, so nothing of a level layout can touch the rule under test.

#include <cstdint>

#include "program_fixture.h"

namespace testing_support {

struct OpenField {
    Program p;
    hosti::Game& g = p.g();
    hosti::GameState& gs = p.gs();
    hosti::TForce& f = p.f();

    OpenField() {
        for (int k = 1; k <= 10; ++k)
            f.este[k].Left = -250;
        for (int k = 1; k <= 4; ++k)
            f.kolo[k].Left = -250;
        f.mies.Left = 248;
        f.mies.Top = 192;
        f.mies.Tag = 13;
        f.mies.Visible = true;
        gs.level = 1;
        gs.enemy_base_mode = 1;
        gs.game_on = true;
        // One enemy has come out of thirty, so no kill here ends the level.
        gs.enemies_total = 30;
        gs.enemies_spawned = 1;
        gs.mines_max = 3;
        gs.mines_left = 3;
        f.pullot.Caption = "x 3";
        f.kesto.Width = 110;
    }

    ui::Sprite& PlaceEnemy(int k, int left, int top) {
        ui::Sprite& e = f.enemy[k];
        e.Left = static_cast<std::int16_t>(left);
        e.Top = static_cast<std::int16_t>(top);
        e.Visible = true;
        gs.enemy_dead[k] = false;
        return e;
    }
    void PlaceBox(ui::Sprite& s, int left, int top, int width, int height) {
        s.SetBounds(left, top, width, height);
    }
    bool Alive(int k) const { return !gs.enemy_dead[k]; }
};

}  // namespace testing_support
