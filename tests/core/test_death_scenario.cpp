// The player's death in level 1, played out on the fake clock: bitten to death while standing
// still, the prompt, the beetle walking up the screen with the enemies after it, the enemies
// going home into kolo, and Space replaying the level with the same health.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hosti/keys.h"
#include "program_fixture.h"

namespace {

using testing_support::Program;

double MeanTopOfLiveEnemies(Program& p) {
    double sum = 0;
    int n = 0;
    for (int k = 1; k <= 10; ++k) {
        if (p.f().enemy[k].Visible) {
            sum += p.f().enemy[k].Top;
            ++n;
        }
    }
    return n == 0 ? 0 : sum / n;
}

TEST(DeathScenario, BittenToDeathBeetleEnemiesGoHomeSpaceReplays) {
    Program p;
    hosti::TForce& f = p.f();
    hosti::GameState& gs = p.gs();

    p.Click(f.NewGame1);
    ASSERT_EQ(gs.level, 1);
    const std::int16_t health = gs.health;
    ASSERT_EQ(health, 90);
    ASSERT_EQ(f.kesto.Width, health);

    // Standing still until the bar runs out; it only ever shrinks.
    int frames = 0;
    std::int16_t width = f.kesto.Width;
    while (gs.game_on && frames < 2000) {
        p.Frame();
        ++frames;
        ASSERT_LE(f.kesto.Width, width);
        width = f.kesto.Width;
    }
    ASSERT_FALSE(gs.game_on) << "still alive after " << frames << " frames";
    EXPECT_LE(f.kesto.Width, 2);
    EXPECT_EQ(gs.kills, 0);

    EXPECT_TRUE(f.gameover.Visible);
    EXPECT_EQ(f.gameover.Caption, "PRESS SPACEBAR to play again");
    EXPECT_EQ(f.gameover.Left, 0);
    EXPECT_EQ(f.gameover.Top, 8);
    EXPECT_FALSE(f.etene.Visible);
    EXPECT_EQ(f.voitetut.Caption, "");
    EXPECT_EQ(f.peli_aika.Caption,
              "They caught you in " + std::to_string(gs.level_seconds) + " seconds");
    EXPECT_TRUE(f.GameSpeed1.Enabled);

    // The beetle comes in from below the bottom right and the enemies turn to it.
    EXPECT_TRUE(f.koppis.Visible);
    EXPECT_EQ(f.koppis.Left, 442);
    EXPECT_EQ(f.koppis.Top, 404);
    EXPECT_TRUE(f.kuoriain.Enabled);
    EXPECT_EQ(gs.enemy_mode, 7);

    const double top_at_death = MeanTopOfLiveEnemies(p);
    int ticks = 0;
    while (f.koppis.Visible && ticks < 200) {
        p.Tick(f.kuoriain);
        ++ticks;
        if (!f.koppis.Visible) break;
        p.Frames(2);
        ASSERT_EQ(gs.enemy_mode, 7) << "tick " << ticks;
        ASSERT_FALSE(gs.game_on);
    }
    EXPECT_EQ(ticks, 88);
    EXPECT_FALSE(f.kuoriain.Enabled);
    // They followed it up the screen.
    EXPECT_LT(MeanTopOfLiveEnemies(p), top_at_death - 50);

    // The beetle is gone: they go home to kolo and vanish there, keeping their slots.
    p.Frame();
    EXPECT_EQ(gs.enemy_mode, 8);
    // An ant vanishes at left -20 in the frame it touches kolo and stays hidden and alive. (The
    // next frames pull it back inside the field and it walks on unseen; it bites nobody now.)
    std::array<bool, 11> gone{};
    int home_frames = 0;
    int out = 10;
    while (out > 0 && home_frames < 3000) {
        p.Frame();
        ++home_frames;
        ASSERT_EQ(gs.enemy_mode, 8);
        out = 0;
        for (int k = 1; k <= 10; ++k) {
            const ui::Sprite& e = f.enemy[k];
            if (gone[k]) {
                ASSERT_FALSE(e.Visible) << e.Name << " came back";
            } else if (!e.Visible) {
                gone[k] = true;
                EXPECT_EQ(e.Left, -20) << e.Name;
                // Its top stays where it touched the hole.
                EXPECT_GE(e.Top + e.Height, f.kolo[1].Top) << e.Name;
                EXPECT_LE(e.Top, f.kolo[1].Top + f.kolo[1].Height) << e.Name;
            }
            EXPECT_FALSE(gs.enemy_dead[k]) << e.Name;
            out += e.Visible ? 1 : 0;
        }
    }
    EXPECT_EQ(out, 0) << "still out after " << home_frames << " frames";
    // Nothing more comes out while the rotation goes on.
    EXPECT_EQ(gs.enemies_spawned, 10);

    // Space replays level 1 with the same health.
    p.Press(hosti::VK_SPACE);
    EXPECT_EQ(gs.level, 1);
    EXPECT_TRUE(gs.game_on);
    EXPECT_EQ(gs.health, health);
    EXPECT_EQ(f.kesto.Width, health);
    EXPECT_EQ(f.Shape1.Width, health);
    EXPECT_FALSE(f.gameover.Visible);
    EXPECT_FALSE(f.koppis.Visible);
    EXPECT_EQ(gs.enemy_mode, 0);
    EXPECT_EQ(gs.enemies_spawned, 0);
    EXPECT_EQ(f.mies.picture, p.g().sotakuva.Get("p1").picture);
    p.Frame();
    EXPECT_EQ(gs.enemies_spawned, 1);
}

}  // namespace
