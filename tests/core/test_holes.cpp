// Nest holes: the rotation that lets enemies out, the blocking test, the tunnels and the end of
// a game when the enemies go home.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "built_level.h"
#include "hosti/holes.h"
#include "open_field.h"

namespace {

// The open field with the four holes of level 1 dug into it, no enemy out yet; the player
// stands clear of every hole.
class Holes : public ::testing::Test, protected testing_support::OpenField {
  protected:
    const testing_support::BuiltLevel level1 = testing_support::Built(1);

    void SetUp() override { DigHoles(); }
    void DigHoles() {
        Lay();
        for (int h = 1; h <= 4; ++h) {
            f.kolo[h].SetBounds(level1.holes[h].left, level1.holes[h].top, 25, 25);
            f.kolo[h].Visible = true;
        }
        gs.enemies_spawned = 0;
    }

    // Which hole an enemy standing at (left, top) came out of, 0 if none.
    int HoleOf(const ui::Sprite& e) const {
        for (int h = 1; h <= 4; ++h) {
            if (e.Left == f.kolo[h].Left + 5 && e.Top == f.kolo[h].Top + 5) return h;
        }
        return 0;
    }

    // One spawning frame step; the enemy that came out (if any) is taken off again at once, so
    // the next step finds every hole free. Returns the hole it came out of, 0 when none did.
    int SpawnOnce() {
        const int before = gs.enemies_spawned;
        hosti::SpawnFromHoles(g);
        if (gs.enemies_spawned == before) return 0;
        for (int k = 1; k <= 10; ++k) {
            if (!gs.enemy_dead[k]) {
                const int hole = HoleOf(f.enemy[k]);
                ParkEnemy(k);
                return hole;
            }
        }
        return -1;
    }

    std::vector<int> SpawnSequence(int n) {
        std::vector<int> holes;
        for (int i = 0; i < n; ++i)
            holes.push_back(SpawnOnce());
        return holes;
    }

    void StandOn(ui::Sprite& s, const ui::Sprite& hole) {
        s.Left = hole.Left;
        s.Top = hole.Top;
    }
};

// The hole a level lets enemies out of, spawn after spawn, for every mix of holes taking part.
// A hole is marked used only when the next one takes part, so with holes missing the cycle does
// not simply skip them.
TEST_F(Holes, RotationFollowsTheHolesTakingPart) {
    struct Case {
        std::array<bool, 4> visible;
        std::vector<int> holes;
    };
    const std::vector<Case> cases = {
        {{true, true, true, true}, {1, 2, 3, 4, 1, 2, 3, 4, 1}},
        {{true, true, true, false}, {1, 2, 3, 1, 3, 1, 3}},
        {{true, true, false, true}, {1, 2, 1, 2, 1, 2}},
        {{true, false, true, true}, {1, 1, 1, 1}},
        {{false, true, true, true}, {2, 3, 4, 2, 3, 4, 2}},
        {{false, false, true, true}, {3, 4, 3, 4}},
        {{true, false, true, false}, {1, 1, 1}},
        {{false, false, false, true}, {4, 4, 4}},
        {{false, false, false, false}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        DigHoles();
        for (int h = 1; h <= 4; ++h)
            f.kolo[h].Visible = c.visible[h - 1];
        SCOPED_TRACE(::testing::PrintToString(c.visible));
        EXPECT_EQ(SpawnSequence(static_cast<int>(c.holes.size())), c.holes);
    }
}

TEST_F(Holes, TagBookkeepingAfterEachHole) {
    struct Case {
        int used;
        std::array<bool, 4> visible;
        std::array<int, 4> tags_before;
        std::array<int, 4> tags_after;
    };
    const std::vector<Case> cases = {
        {1, {true, true, true, true}, {0, 0, 0, 0}, {1, 0, 0, 0}},
        {1, {true, false, true, true}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {2, {true, true, true, true}, {1, 0, 0, 0}, {1, 1, 0, 0}},
        {2, {true, true, false, true}, {1, 0, 0, 0}, {0, 0, 0, 0}},
        {3, {true, true, true, true}, {1, 1, 0, 0}, {1, 1, 1, 0}},
        {3, {true, true, true, false}, {1, 1, 0, 0}, {0, 1, 0, 0}},
        {4, {true, true, true, true}, {1, 1, 1, 0}, {0, 0, 0, 0}},
        {4, {false, false, false, true}, {1, 1, 1, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DigHoles();
        for (int h = 1; h <= 4; ++h) {
            f.kolo[h].Visible = c.visible[h - 1];
            f.kolo[h].Tag = c.tags_before[h - 1];
        }
        SCOPED_TRACE("hole " + std::to_string(c.used));
        EXPECT_EQ(SpawnOnce(), c.used);
        const std::array<int, 4> tags{f.kolo[1].Tag, f.kolo[2].Tag, f.kolo[3].Tag, f.kolo[4].Tag};
        EXPECT_EQ(tags, c.tags_after);
    }
}

// The rotation moves on in every frame whose hole is free, even when nothing can come out.
TEST_F(Holes, RotationAdvancesWithoutFreeSlotAndInModeEight) {
    for (int k = 1; k <= 10; ++k)
        gs.enemy_dead[k] = false;  // all alive, parked off the field
    hosti::SpawnFromHoles(g);
    hosti::SpawnFromHoles(g);
    EXPECT_EQ(gs.enemies_spawned, 0);
    EXPECT_EQ(f.kolo[1].Tag, 1);
    EXPECT_EQ(f.kolo[2].Tag, 1);
    EXPECT_EQ(f.kolo[3].Tag, 0);

    DigHoles();
    gs.enemy_mode = 8;
    StandOn(f.enemy[1], f.kolo[1]);  // mode 8: a hole is never blocked
    EXPECT_EQ(SpawnSequence(3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(f.kolo[3].Tag, 1);
    EXPECT_TRUE(gs.enemy_dead[2]);
}

TEST_F(Holes, BlockedHoleWaitsAndKeepsItsTurn) {
    hosti::SpawnFromHoles(g);  // enemy1 out of kolo, standing on it
    ASSERT_EQ(HoleOf(f.enemy[1]), 1);
    hosti::SpawnFromHoles(g);  // enemy2 out of kolo2
    ASSERT_EQ(HoleOf(f.enemy[2]), 2);
    StandOn(f.enemy[1], f.kolo[3]);  // the next hole holds an enemy
    hosti::SpawnFromHoles(g);
    hosti::SpawnFromHoles(g);
    EXPECT_EQ(gs.enemies_spawned, 2);
    EXPECT_EQ(f.kolo[3].Tag, 0);
    f.enemy[1].Left = 10;  // it walks off
    f.enemy[1].Top = 10;
    hosti::SpawnFromHoles(g);
    EXPECT_EQ(gs.enemies_spawned, 3);
    EXPECT_EQ(HoleOf(f.enemy[3]), 3);
}

TEST_F(Holes, HoleBlockedBySlotsInPlay) {
    struct Case {
        int slot;
        bool six_ants;
        int mode;
        bool blocked;
    };
    const std::vector<Case> cases = {
        {1, false, 0, true},   {6, false, 0, true},  {6, true, 0, true},   {7, false, 0, true},
        {10, false, 0, true},  {7, true, 0, false},  {10, true, 0, false}, {11, false, 0, false},
        {12, false, 0, false}, {1, false, 8, false}, {1, false, 7, true},  {0, false, 0, false},
    };
    for (const Case& c : cases) {
        DigHoles();
        f.six_ants.Checked = c.six_ants;
        f.ten_ants.Checked = !c.six_ants;
        gs.enemy_mode = static_cast<std::uint8_t>(c.mode);
        if (c.slot != 0) {
            // Dead or alive does not matter: only where the sprite stands.
            f.enemy[c.slot].SetBounds(f.kolo[2].Left + 10, f.kolo[2].Top + 10, 19, 19);
        }
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " six " + std::to_string(c.six_ants) +
                     " mode " + std::to_string(c.mode));
        EXPECT_EQ(hosti::HoleBlocked(g, f.kolo[2]), c.blocked);
        EXPECT_FALSE(hosti::HoleBlocked(g, f.kolo[1]));
    }
}

TEST_F(Holes, SpawnEnemyTakesFirstFreeSlot) {
    f.enemy[3].Tag = 7;
    const ui::Picture* picture = f.enemy[3].picture;
    for (int k : {1, 2, 4})
        gs.enemy_dead[k] = false;
    hosti::SpawnEnemy(g, f.kolo[3]);
    EXPECT_FALSE(gs.enemy_dead[3]);
    EXPECT_TRUE(f.enemy[3].Visible);
    EXPECT_EQ(f.enemy[3].Left, 344 + 5);
    EXPECT_EQ(f.enemy[3].Top, 80 + 5);
    EXPECT_EQ(f.enemy[3].Tag, 7);  // direction and picture as they were
    EXPECT_EQ(f.enemy[3].picture, picture);
    EXPECT_EQ(gs.enemies_spawned, 1);
}

TEST_F(Holes, SpawnEnemyBeyondSixOnlyWithTenAnts) {
    for (int k = 1; k <= 6; ++k)
        gs.enemy_dead[k] = false;
    f.six_ants.Checked = true;
    f.ten_ants.Checked = false;
    hosti::SpawnEnemy(g, f.kolo[1]);
    EXPECT_EQ(gs.enemies_spawned, 0);
    EXPECT_TRUE(gs.enemy_dead[7]);
    EXPECT_FALSE(f.enemy[7].Visible);

    f.six_ants.Checked = false;
    f.ten_ants.Checked = true;
    hosti::SpawnEnemy(g, f.kolo[1]);
    EXPECT_EQ(gs.enemies_spawned, 1);
    EXPECT_FALSE(gs.enemy_dead[7]);
    EXPECT_EQ(HoleOf(f.enemy[7]), 1);

    for (int k = 8; k <= 10; ++k)
        gs.enemy_dead[k] = false;
    hosti::SpawnEnemy(g, f.kolo[1]);  // all ten out: nobody comes, 11 and 12 never do
    EXPECT_EQ(gs.enemies_spawned, 1);
    EXPECT_TRUE(gs.enemy_dead[11]);
    EXPECT_TRUE(gs.enemy_dead[12]);

    DigHoles();
    gs.enemy_mode = 8;
    hosti::SpawnEnemy(g, f.kolo[1]);
    EXPECT_EQ(gs.enemies_spawned, 0);
    EXPECT_TRUE(gs.enemy_dead[1]);
}

TEST_F(Holes, QuotaOfThirtyIsNeverExceeded) {
    int out = 0;
    for (int i = 0; i < 60; ++i)
        out += SpawnOnce() > 0 ? 1 : 0;
    EXPECT_EQ(out, 30);
    EXPECT_EQ(gs.enemies_spawned, 30);
    // Slots are free and holes are free, yet nothing more comes, and the rotation stands still.
    const std::array<int, 4> tags{f.kolo[1].Tag, f.kolo[2].Tag, f.kolo[3].Tag, f.kolo[4].Tag};
    hosti::SpawnFromHoles(g);
    EXPECT_EQ(gs.enemies_spawned, 30);
    EXPECT_EQ(tags,
              (std::array<int, 4>{f.kolo[1].Tag, f.kolo[2].Tag, f.kolo[3].Tag, f.kolo[4].Tag}));
}

// Every destination of the tunnel table, with the clock set so that re-seeding from it makes the
// draw come out as r.
TEST_F(Holes, TunnelDestinationByHoleAndDraw) {
    auto clockFor = [](int r) {
        for (std::uint32_t t = 0;; ++t) {
            ui::Random probe;
            probe.Seed(t);
            if (1 + probe.Below(3) == r) return t;
        }
    };
    struct Case {
        int entered;
        int r;
        int exit;
    };
    const std::vector<Case> cases = {
        {1, 1, 2}, {1, 2, 2}, {1, 3, 2}, {2, 1, 1}, {2, 2, 3}, {2, 3, 4},
        {3, 1, 1}, {3, 2, 2}, {3, 3, 4}, {4, 1, 1}, {4, 2, 2}, {4, 3, 3},
    };
    for (const Case& c : cases) {
        DigHoles();
        f.kolo[c.exit].Visible = false;  // the destination counts even when not in the level
        gs.show_count = 9;
        StandOn(f.mies, f.kolo[c.entered]);
        p.clock.Set(clockFor(c.r));
        hosti::TunnelPlayer(g, f.kolo[c.entered]);
        SCOPED_TRACE(f.kolo[c.entered].Name + " r=" + std::to_string(c.r));
        EXPECT_EQ(f.mies.Left, f.kolo[c.exit].Left);
        EXPECT_EQ(f.mies.Top, f.kolo[c.exit].Top);
        EXPECT_FALSE(f.mies.Visible);
        EXPECT_EQ(gs.show_count, 0);
        EXPECT_TRUE(gs.in_hole);
    }
}

// The trip re-seeds from the clock and then draws once, also for "kolo", whose trip is fixed.
TEST_F(Holes, TunnelReseedsFromClockAndDraws) {
    p.clock.Set(123456);
    hosti::TunnelPlayer(g, f.kolo[1]);
    ui::Random expected;
    expected.Seed(123456);
    expected.Below(3);
    EXPECT_EQ(g.platform.random().seed(), expected.seed());
}

TEST_F(Holes, LatchKeepsPlayerOnExitHoleUntilSteppingOff) {
    StandOn(f.mies, f.kolo[1]);
    hosti::CheckTunnels(g);
    ASSERT_TRUE(gs.in_hole);
    ASSERT_EQ(f.mies.Left, f.kolo[2].Left);

    for (int i = 0; i < 5; ++i)
        hosti::CheckTunnels(g);  // stands on kolo2: not sent on
    EXPECT_EQ(f.mies.Left, f.kolo[2].Left);
    EXPECT_EQ(f.mies.Top, f.kolo[2].Top);
    EXPECT_TRUE(gs.in_hole);

    f.mies.Left = static_cast<std::int16_t>(f.kolo[2].Left - 30);  // one step clear of all holes
    hosti::CheckTunnels(g);
    EXPECT_FALSE(gs.in_hole);
    EXPECT_EQ(f.mies.Left, f.kolo[2].Left - 30);

    StandOn(f.mies, f.kolo[2]);
    hosti::CheckTunnels(g);
    EXPECT_TRUE(gs.in_hole);
    EXPECT_NE(f.mies.Left, f.kolo[2].Left);  // kolo2 never leads back to itself
}

TEST_F(Holes, TunnelTakesFirstHoleTouchedAndNeedsGameOn) {
    // The player stands on kolo3 and kolo at once: kolo is tested first and always leads to kolo2.
    f.kolo[3].SetBounds(100, 100, 25, 25);
    f.kolo[1].SetBounds(110, 110, 25, 25);
    f.mies.SetBounds(105, 105, 18, 18);
    hosti::CheckTunnels(g);
    EXPECT_EQ(f.mies.Left, f.kolo[2].Left);

    DigHoles();
    gs.game_on = false;
    StandOn(f.mies, f.kolo[1]);
    hosti::CheckTunnels(g);
    EXPECT_EQ(f.mies.Left, f.kolo[1].Left);
    EXPECT_TRUE(f.mies.Visible);
    gs.in_hole = true;
    f.mies.Left = 0;
    f.mies.Top = 0;
    hosti::CheckTunnels(g);  // the latch still clears off the holes
    EXPECT_FALSE(gs.in_hole);
}

TEST_F(Holes, SwallowedEnemiesHideAtMinusTwentyAndKeepTheirSlots) {
    for (int k = 1; k <= 10; ++k)
        PlaceEnemy(k, 300, 10 + 30 * k);
    PlaceEnemy(2, f.kolo[1].Left + 3, f.kolo[1].Top + 4);
    PlaceEnemy(9, f.kolo[1].Left - 19, f.kolo[1].Top);  // just touches the edge
    gs.enemy_dead[9] = true;
    gs.game_on = false;

    hosti::SwallowEnemies(g);
    EXPECT_EQ(gs.enemy_mode, 8);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const bool swallowed = k == 2 || k == 9;
        EXPECT_EQ(f.enemy[k].Visible, !swallowed);
        EXPECT_EQ(gs.enemy_dead[k], k == 9);
    }
    EXPECT_EQ(f.enemy[2].Left, -20);
    EXPECT_EQ(f.enemy[2].Top, f.kolo[1].Top + 4);
    EXPECT_EQ(f.enemy[9].Left, -20);
    EXPECT_EQ(f.enemy[1].Left, 300);
}

TEST_F(Holes, EnemiesGoHomeOnlyWhenTheBeetleIsGone) {
    PlaceEnemy(1, f.kolo[1].Left, f.kolo[1].Top);

    gs.game_on = false;
    f.koppis.Visible = true;
    gs.enemy_mode = 7;
    hosti::SwallowEnemies(g);
    EXPECT_EQ(gs.enemy_mode, 7);
    EXPECT_TRUE(f.enemy[1].Visible);

    gs.game_on = true;  // a won level: no mode change, nobody swallowed
    f.koppis.Visible = false;
    gs.enemy_mode = 0;
    hosti::SwallowEnemies(g);
    EXPECT_EQ(gs.enemy_mode, 0);
    EXPECT_TRUE(f.enemy[1].Visible);

    gs.enemy_mode = 8;  // mode 8 swallows whatever set it
    hosti::SwallowEnemies(g);
    EXPECT_FALSE(f.enemy[1].Visible);
    EXPECT_EQ(f.enemy[1].Left, -20);
}

}  // namespace
