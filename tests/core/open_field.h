#pragma once

// A level in play on empty ground: no obstacle, no hole, no enemy out, no beetle, bee or sugar,
// the player ant standing in the middle facing north with a full bar. Tests of movement, the
// enemies, the weapons and the critters put exactly the sprites they need around it, so nothing
// of a level layout can touch the rule under test.

#include <cstdint>

#include "program_fixture.h"
#include "sotilas/directions.h"
#include "sotilas/player.h"

namespace testing_support {

struct OpenField : FreshProgram {
    // Far left of anything a test places, and of the spots where the game itself parks
    // (-200 .. -20), with each kind of sprite on a row of its own, so nothing parked touches
    // anything else, parked or not.
    static constexpr int kParked = -300;
    // The level began when the program did, by the fake clock, so a test that sets the clock
    // knows the level's time; a field laid again keeps that start.
    static constexpr std::int32_t kLevelStart = 1000;

    OpenField() { Lay(); }

    // Lays the field anew on the same program, for tests that run several cases on one.
    void Lay() {
        for (int k = 1; k <= 10; ++k)
            f.este[k].SetBounds(kParked, 0, 20, 20);
        for (int k = 1; k <= 12; ++k)
            ParkEnemy(k);
        for (int k = 1; k <= 4; ++k) {
            f.kolo[k].SetBounds(kParked, 200, 25, 25);
            f.kolo[k].Tag = 0;
        }
        f.luoti.SetBounds(kParked, 350, 3, 3);
        f.luoti.Visible = false;
        for (int k = 1; k <= 3; ++k) {
            f.toxic0[k].SetBounds(kParked, 250, 5, 5);
            f.toxic0[k].Visible = false;
            f.pullo[k].SetBounds(kParked, 270, 6, 6);
            f.pullo[k].Visible = false;
            f.toxic[k].Visible = false;
        }
        f.laajene.Enabled = false;
        gs.mines_dropped = 0;
        gs.cloud_step = 0;
        for (int k = 1; k <= 70; ++k)
            f.ant[k].Visible = false;
        f.koppis.Left = kParked;
        f.koppis.Visible = false;
        f.kuoriain.Enabled = false;
        f.bee1.Visible = false;
        gs.bee_flying = false;
        f.sokeri.Left = -200;

        f.mies.SetBounds(248, 192, 18, 18);
        f.mies.Tag = 13;
        f.mies.Visible = true;
        sotilas::SyncPlayerDirIndex(gs, f.mies);
        sotilas::ShowPlayerPicture(gs, f.mies);
        f.kesto.Width = 110;

        gs.level = 1;
        gs.enemy_base_mode = 1;
        gs.enemy_mode = 0;
        gs.game_on = true;
        gs.in_hole = false;
        gs.fire_held = false;
        gs.acid_flying = false;
        // One enemy has come out of thirty, so no kill here ends the level.
        gs.enemies_total = 30;
        gs.enemies_spawned = 1;
        gs.kills = 0;
        gs.level_start_time = kLevelStart;
        gs.mines_max = 3;
        gs.mines_left = 3;
        f.pullot.Caption = "x 3";
        f.six_ants.Checked = false;
        f.ten_ants.Checked = true;
        // What a level in play shows: no prompt, no results, the speed menu closed.
        f.etene.Visible = false;
        f.gameover.Visible = false;
        for (ui::Label* l : {&f.voitetut, &f.peli_aika, &f.ylennys})
            l->Visible = false;
        f.GameSpeed1.Enabled = false;
    }

    ui::Sprite& PlaceEnemy(int k, int left, int top, std::int32_t dir = 13) {
        return p.PlaceEnemy(k, left, top, dir);
    }
    // Takes enemy k out of play again, to where the field keeps the free slots.
    void ParkEnemy(int k) {
        f.enemy[k].SetBounds(kParked, 100, 19, 19);
        f.enemy[k].Visible = false;
        gs.enemy_dead[k] = true;
    }
    void PlaceBox(ui::Sprite& s, int left, int top, int width, int height) {
        s.SetBounds(left, top, width, height);
    }
    bool Alive(int k) const { return !gs.enemy_dead[k]; }
};

}  // namespace testing_support
