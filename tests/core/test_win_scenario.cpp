// Level 1 played to a win the way a player plays it: only key events between frames. A small
// bot reads where the enemies are, taps Left or Right to face the nearest one and keeps Ctrl
// down (its auto-repeat arrives as a key-down before every frame), so acid streams out.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "hosti/keys.h"
#include "program_fixture.h"

namespace {

using hosti::VK_CONTROL;
using hosti::VK_DOWN;
using hosti::VK_LEFT;
using hosti::VK_RIGHT;
using hosti::VK_SPACE;
using hosti::VK_UP;
using testing_support::Program;

// The direction 1..16 (1 east, growing clockwise on screen) closest to the way (dx, dy).
int DirectionToward(int dx, int dy) {
    double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    if (a < 0) a += 2 * std::numbers::pi;
    const int sector = static_cast<int>(std::lround(a / (std::numbers::pi / 8))) % 16;
    return sector + 1;
}

struct Bot {
    Program& p;
    int frames = 0;
    int taps = 0;
    int retreats = 0;

    // The live enemy nearest to the ant, or 0.
    int NearestEnemy(int& distance2) const {
        const hosti::TForce& f = p.game->Force;
        int best = 0;
        distance2 = 0;
        for (int k = 1; k <= 10; ++k) {
            const ui::Sprite& e = f.enemy[k];
            if (p.game->gs.enemy_dead[k] || !e.Visible || e.Left < 0) continue;
            const int dx = e.Left - f.mies.Left;
            const int dy = e.Top - f.mies.Top;
            const int d2 = dx * dx + dy * dy;
            if (best == 0 || d2 < distance2) {
                best = k;
                distance2 = d2;
            }
        }
        return best;
    }

    // What the player does between two frames.
    void Act() {
        const hosti::TForce& f = p.game->Force;
        p.KeyDown(VK_CONTROL);  // Ctrl held: its auto-repeat
        int d2 = 0;
        const int k = NearestEnemy(d2);
        if (k == 0) return;
        // Aim from the drop's centre to the enemy's centre.
        const int dx = (f.enemy[k].Left + 9) - (f.mies.Left + 9);
        const int dy = (f.enemy[k].Top + 9) - (f.mies.Top + 9);
        const int want = DirectionToward(dx, dy);
        const int turn = ((want - f.mies.Tag) % 16 + 16) % 16;
        if (turn != 0) {
            p.Press(turn <= 8 ? VK_RIGHT : VK_LEFT);
            ++taps;
        }
        // An enemy about to bite while the ant still turns: step back from it, away from the
        // way the ant faces, as long as the ant faces roughly toward the enemy.
        if (d2 < 30 * 30 && (turn <= 2 || turn >= 14)) {
            p.KeyDown(VK_DOWN);
            ++retreats;
        } else {
            p.KeyUp(VK_DOWN);
        }
    }

    // Plays until the level is won, the player dies or the bound is reached.
    void Play(int max_frames) {
        const hosti::GameState& gs = p.game->gs;
        while (frames < max_frames && gs.game_on && !p.game->Force.etene.Visible) {
            Act();
            p.Frame();
            ++frames;
        }
        p.KeyUp(VK_DOWN);
        p.KeyUp(VK_CONTROL);
    }
};

struct RankRule {
    int tag;
    const char* name;
    int health;
};

// Rank earned by a first win of level 1 from rank 0, by the seconds it took.
RankRule LevelOneRank(int seconds) {
    if (seconds >= 30) return {1, "private", 120};
    if (seconds >= 16) return {2, "corporal", 125};
    return {3, "sergeant", 130};
}

TEST(WinScenario, LevelOneWonByKeysAloneThenSpaceStartsLevelTwo) {
    Program p;
    hosti::GameState& gs = p.gs();
    hosti::TForce& f = p.f();

    p.Click(f.NewGame1);
    ASSERT_EQ(gs.level, 1);
    ASSERT_TRUE(gs.game_on);
    ASSERT_EQ(gs.enemies_total, 30);
    ASSERT_EQ(f.kesto.Width, 90);

    // Space before the level is won does nothing.
    p.Press(VK_SPACE);
    ASSERT_EQ(gs.level, 1);

    Bot bot{p};
    bot.Play(5000);
    SCOPED_TRACE(testing::Message()
                 << "frames " << bot.frames << ", kills " << gs.kills << ", health "
                 << f.kesto.Width << ", taps " << bot.taps << ", retreats " << bot.retreats);

    ASSERT_TRUE(gs.game_on) << "the player died";
    ASSERT_TRUE(f.etene.Visible) << "not won within the bound";
    EXPECT_EQ(f.etene.Caption, "PRESS SPACEBAR to enter next level");
    EXPECT_EQ(f.etene.Left, 0);
    EXPECT_EQ(f.etene.Top, 8);
    EXPECT_FALSE(f.gameover.Visible);
    EXPECT_EQ(gs.kills, 30);
    EXPECT_EQ(gs.enemies_spawned, 30);
    EXPECT_EQ(f.ammutut.Caption, "x 30");

    EXPECT_TRUE(f.voitetut.Visible);
    EXPECT_TRUE(f.peli_aika.Visible);
    EXPECT_TRUE(f.ylennys.Visible);
    EXPECT_EQ(f.voitetut.Caption, "You just beat the whole local ant population (30 ants)");
    EXPECT_EQ(gs.level_seconds, gs.level_ms / 1000);
    EXPECT_EQ(f.peli_aika.Caption, "It took " + std::to_string(gs.level_seconds) + " seconds");
    const RankRule rank = LevelOneRank(gs.level_seconds);
    EXPECT_EQ(f.arvo_nimi.Tag, rank.tag);
    EXPECT_EQ(f.arvo_nimi.Caption, rank.name);
    EXPECT_EQ(f.ylennys.Caption, std::string("Your military rank: ") + rank.name);
    EXPECT_EQ(gs.health, rank.health);

    // Still in play after the win: the ant can walk; more frames change nothing of the result.
    const std::int16_t top = f.mies.Top;
    p.KeyDown(VK_UP);
    p.Frames(3);
    p.KeyUp(VK_UP);
    EXPECT_NE(f.mies.Top, top);
    EXPECT_TRUE(f.etene.Visible);
    EXPECT_EQ(gs.enemies_spawned, 30);

    p.Press(VK_SPACE);
    EXPECT_EQ(gs.level, 2);
    EXPECT_TRUE(gs.game_on);
    EXPECT_EQ(gs.enemies_total, 40);
    EXPECT_EQ(gs.enemies_spawned, 0);
    EXPECT_EQ(gs.kills, 0);
    EXPECT_EQ(f.ammutut.Caption, "x 0");
    EXPECT_EQ(f.pullot.Caption, "x 2");
    EXPECT_FALSE(f.etene.Visible);
    EXPECT_FALSE(f.voitetut.Visible);
    EXPECT_EQ(f.kesto.Width, rank.health);
    EXPECT_TRUE(f.mies.Visible);
    EXPECT_EQ(f.mies.Left, 248);
    EXPECT_EQ(f.mies.Top, 352);
    EXPECT_EQ(f.mies.Tag, 13);

    p.Frame();  // and the first enemy of level 2 comes out
    EXPECT_EQ(gs.enemies_spawned, 1);
}

}  // namespace
