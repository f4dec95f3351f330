// All five levels in one game, from New Game to the closing screen. To keep each level short
// the test is the enemies' bad luck: before every frame the first enemy out is put where the
// held-Ctrl acid stream will be next, so each frame's drop kills one, through the game's own
// flight and hit rules.

#include <gtest/gtest.h>

#include <string>

#include "built_level.h"
#include "hosti/keys.h"
#include "program_fixture.h"

namespace {

using hosti::VK_CONTROL;
using hosti::VK_SHIFT;
using hosti::VK_SPACE;
using testing_support::Program;

// Puts the first live enemy where the drop in flight (or the one about to be spat) is next.
void PutEnemyInTheWay(Program& p) {
    hosti::GameState& gs = p.gs();
    hosti::TForce& f = p.f();
    for (int k = 1; k <= 10; ++k) {
        ui::Sprite& e = f.enemy[k];
        if (gs.enemy_dead[k] || !e.Visible || e.Left < 0) continue;
        int left = f.luoti.Left, top = f.luoti.Top;
        int i = gs.acid_dir;
        if (!gs.acid_flying) {
            left = f.mies.Left + 8;
            top = f.mies.Top + 8;
            i = f.mies.Tag - 1 < 1 ? 16 : f.mies.Tag - 1;
        }
        // Centred on the drop's next position; the enemy's own step of the frame (up to 6
        // pixels) cannot take it off the 3 by 3 drop.
        e.Left = static_cast<std::int16_t>(left + gs.acid_dx[i] - 8);
        e.Top = static_cast<std::int16_t>(top + gs.acid_dy[i] - 8);
        return;
    }
}

// Plays the level in progress to its win; returns the frames it took.
int ClearLevel(Program& p, int max_frames) {
    int frames = 0;
    while (frames < max_frames && p.gs().game_on && !p.f().etene.Visible) {
        p.KeyDown(VK_CONTROL);
        PutEnemyInTheWay(p);
        p.Frame();
        ++frames;
    }
    p.KeyUp(VK_CONTROL);
    return frames;
}

TEST(AllLevels, NewGameThroughFiveLevelsToTheEnd) {
    Program p;
    hosti::GameState& gs = p.gs();
    hosti::TForce& f = p.f();

    p.Click(f.NewGame1);
    int expected_health = 90;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // Each level as its own builder lays it out on a fresh start: nothing of the levels
        // before (kills, mines, the ant's place) carries over, but the health.
        const testing_support::BuiltLevel facts = testing_support::Built(level);
        ASSERT_EQ(gs.level, level);
        ASSERT_TRUE(gs.game_on);
        EXPECT_EQ(gs.enemies_total, facts.enemies_total);
        EXPECT_EQ(f.pullot.Caption, facts.mines);
        EXPECT_EQ(f.kesto.Width, expected_health);
        EXPECT_EQ(f.Shape1.Width, expected_health);
        EXPECT_EQ(f.mies.Left, facts.start_left);
        EXPECT_EQ(f.mies.Top, facts.start_top);
        EXPECT_FALSE(f.etene.Visible);

        // Shift lays a mine under the ant in every level but the fourth.
        p.Press(VK_SHIFT);
        EXPECT_EQ(gs.mines_dropped, level != 4 ? 1 : 0);
        EXPECT_EQ(f.pullo[1].Visible, level != 4);

        const int frames = ClearLevel(p, 20 * facts.enemies_total);
        SCOPED_TRACE(testing::Message() << "frames " << frames << ", kills " << gs.kills);
        ASSERT_TRUE(f.etene.Visible) << "level not cleared";
        EXPECT_TRUE(gs.game_on);
        EXPECT_EQ(gs.kills, facts.enemies_total);
        EXPECT_EQ(gs.enemies_spawned, facts.enemies_total);
        EXPECT_EQ(f.ammutut.Caption, "x " + std::to_string(facts.enemies_total));
        EXPECT_EQ(f.voitetut.Caption, "You just beat the whole local ant population (" +
                                          std::to_string(facts.enemies_total) + " ants)");
        EXPECT_EQ(f.peli_aika.Caption, "It took " + std::to_string(gs.level_seconds) + " seconds");
        EXPECT_EQ(f.ylennys.Caption, "Your military rank: " + f.arvo_nimi.Caption);
        if (level >= 4) {
            EXPECT_EQ(f.arvo_nimi.Caption, "general");
            EXPECT_EQ(gs.health, 250);
        }
        expected_health = gs.health;

        p.Press(VK_SPACE);
    }

    // The closing screen.
    EXPECT_EQ(gs.level, 6);
    EXPECT_FALSE(gs.game_on);
    EXPECT_TRUE(f.l_nimi.Visible);
    EXPECT_EQ(f.l_nimi.Caption, "The End");
    EXPECT_EQ(f.l_nimi.Left, 210);
    EXPECT_EQ(f.l_nimi.Top, 70);
    EXPECT_TRUE(f.alkukuv.Visible);
    EXPECT_FALSE(f.kesto.Visible);
    EXPECT_FALSE(f.etene.Visible);
    EXPECT_FALSE(f.mies.Visible);
    EXPECT_EQ(f.arvo_nimi.Tag, 10);

    // Space there, Ctrl, and frames between them, start nothing.
    p.Frames(5);
    const int spawned = gs.enemies_spawned;
    p.Press(VK_SPACE);
    p.Press(VK_CONTROL);
    p.Frames(5);
    p.Press(VK_SPACE);
    EXPECT_EQ(gs.level, 6);
    EXPECT_FALSE(gs.game_on);
    EXPECT_TRUE(f.l_nimi.Visible);
    EXPECT_FALSE(f.mies.Visible);
    EXPECT_FALSE(f.kesto.Visible);
    EXPECT_FALSE(gs.acid_flying);
    EXPECT_FALSE(f.luoti.Visible);
    EXPECT_EQ(gs.enemies_spawned, spawned);
    EXPECT_EQ(gs.enemy_mode, 8);
}

}  // namespace
