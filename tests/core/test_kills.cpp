// Kills, bites and the player's death: what a kill leaves behind, when a level is cleared, how
// the health bar drains, the bee's chance and the beetle that comes for the dead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosti/kills.h"
#include "open_field.h"

namespace {

// The open field, no enemy out yet.
class Kills : public ::testing::Test, protected testing_support::OpenField {
  protected:
    ui::Sprite& OnPlayer(int k) { return PlaceEnemy(k, f.mies.Left + 5, f.mies.Top - 10); }
};

TEST_F(Kills, KillCountsMarksAndParks) {
    ui::Sprite& e3 = PlaceEnemy(3, 200, 100, 13);  // facing north: knocked 5 pixels down
    ui::Sprite& e1 = PlaceEnemy(1, 300, 150, 1);   // facing east: knocked 5 pixels left
    gs.enemies_spawned = 2;

    hosti::KillEnemy(g, e3);
    hosti::KillEnemy(g, e1);

    EXPECT_TRUE(gs.enemy_dead[3]);
    EXPECT_TRUE(gs.enemy_dead[1]);
    EXPECT_EQ(gs.kills, 2);
    EXPECT_EQ(f.ammutut.Caption, "x 2");
    EXPECT_TRUE(f.ant[1].Visible);
    EXPECT_EQ(f.ant[1].Left, 200);
    EXPECT_EQ(f.ant[1].Top, 105);
    EXPECT_TRUE(f.ant[2].Visible);
    EXPECT_EQ(f.ant[2].Left, 295);
    EXPECT_EQ(f.ant[2].Top, 150);
    EXPECT_FALSE(f.ant[3].Visible);
    for (const ui::Sprite* e : {&e1, &e3}) {
        EXPECT_FALSE(e->Visible);
        EXPECT_EQ(e->Left, -22);
        EXPECT_EQ(e->Top, -22);
    }
}

TEST_F(Kills, MarkerIsTheFirstHiddenOneAndNoneWhenAllAreDown) {
    f.ant[1].Visible = true;
    f.ant[2].Visible = true;
    f.ant[1].Left = 11;
    hosti::KillEnemy(g, PlaceEnemy(5, 50, 60, 5));  // facing south: knocked 5 pixels up
    EXPECT_EQ(f.ant[1].Left, 11);
    EXPECT_TRUE(f.ant[3].Visible);
    EXPECT_EQ(f.ant[3].Left, 50);
    EXPECT_EQ(f.ant[3].Top, 55);
    EXPECT_FALSE(f.ant[4].Visible);

    for (int k = 1; k <= 70; ++k) {
        f.ant[k].Visible = true;
        f.ant[k].SetBounds(600, 8 * k, 15, 15);
    }
    hosti::KillEnemy(g, PlaceEnemy(6, 70, 80));
    for (int k = 1; k <= 70; ++k) {
        EXPECT_EQ(f.ant[k].Left, 600) << k;
        EXPECT_EQ(f.ant[k].Top, 8 * k) << k;
    }
    EXPECT_EQ(gs.kills, 2);
    EXPECT_FALSE(f.enemy[6].Visible);
}

// The body is pushed back with no test at all: over the field's edge, into a box.
TEST_F(Kills, KnockBackIgnoresEdgesAndObstacles) {
    hosti::KillEnemy(g, PlaceEnemy(1, 2, 40, 1));
    EXPECT_EQ(f.ant[1].Left, -3);
    EXPECT_EQ(f.ant[1].Top, 40);

    f.este[1].SetBounds(100, 100, 25, 49);
    hosti::KillEnemy(g, PlaceEnemy(2, 126, 110, 1));
    EXPECT_EQ(f.ant[2].Left, 121);
    EXPECT_EQ(f.ant[2].Top, 110);
}

TEST_F(Kills, LevelIsClearedOnlyByTheLastEnemyOfTheQuota) {
    struct Case {
        int spawned;
        int total;
        int other_alive;  // a slot still in play besides the one killed, 0 for none
        bool cleared;
    };
    const std::vector<Case> cases = {
        {30, 30, 0, true},   // the last one
        {29, 30, 0, false},  // nobody alive, but one has yet to come out
        {30, 30, 10, false}, {30, 30, 6, false}, {30, 30, 11, true},  // slots 11 and 12 never count
        {70, 70, 0, true},
    };
    for (const Case& c : cases) {
        Lay();
        gs.enemies_spawned = static_cast<std::int16_t>(c.spawned);
        gs.enemies_total = static_cast<std::int8_t>(c.total);
        gs.kills = static_cast<std::int16_t>(c.total - 2);
        if (c.other_alive != 0) gs.enemy_dead[c.other_alive] = false;
        f.gameover.Visible = true;
        p.clock.Set(41500);
        hosti::KillEnemy(g, PlaceEnemy(2, 100, 100));
        SCOPED_TRACE("spawned " + std::to_string(c.spawned) + " alive " +
                     std::to_string(c.other_alive));
        EXPECT_EQ(f.etene.Visible, c.cleared);
        EXPECT_EQ(f.gameover.Visible, !c.cleared);
        EXPECT_EQ(f.voitetut.Visible, c.cleared);
        EXPECT_TRUE(gs.game_on);  // a cleared level keeps the game on
        if (c.cleared) {
            EXPECT_EQ(f.etene.Left, 0);
            EXPECT_EQ(f.etene.Top, 8);
            EXPECT_EQ(gs.death_time, 41500);
            EXPECT_EQ(gs.level_seconds, 40);
            EXPECT_EQ(f.peli_aika.Caption, "It took 40 seconds");
        }
    }
}

TEST_F(Kills, BeeLaunchFollowsTheDraws) {
    int launched = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Lay();
        g.platform.random().Seed(seed);
        ui::Random expected;
        expected.Seed(seed);
        const bool eight = 1 + expected.Below(8) == 8;
        const int left = eight ? expected.Below(512 - 11 + 1) : -1;

        hosti::LaunchBee(g);
        SCOPED_TRACE(seed);
        ASSERT_EQ(gs.bee_flying, eight);
        ASSERT_EQ(f.bee1.Visible, eight);
        EXPECT_EQ(g.platform.random().seed(), expected.seed());
        if (eight) {
            ++launched;
            EXPECT_EQ(f.bee1.Top, 384);
            EXPECT_EQ(f.bee1.Left, left);
            EXPECT_GE(f.bee1.Left, 0);
            EXPECT_LE(f.bee1.Left, 501);
        }
    }
    // About one in eight of 200.
    EXPECT_GT(launched, 10);
    EXPECT_LT(launched, 45);
}

// No bee, and no draw taken, in level 5, while sugar lies on the field (left 0 counts) or while
// the bee is already up.
TEST_F(Kills, NoBeeInLevelFiveWithSugarOutOrBeeUp) {
    struct Case {
        const char* what;
        int level;
        int sugar_left;
        bool bee_visible;
    };
    const std::vector<Case> cases = {
        {"level 5", 5, -200, false},
        {"sugar on field", 1, 150, false},
        {"sugar at left 0", 1, 0, false},
        {"bee up", 2, -200, true},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            Lay();
            gs.level = static_cast<std::uint8_t>(c.level);
            f.sokeri.Left = static_cast<std::int16_t>(c.sugar_left);
            f.bee1.Visible = c.bee_visible;
            f.bee1.Left = 77;
            g.platform.random().Seed(seed);
            hosti::KillEnemy(g, PlaceEnemy(1, 100, 100));
            SCOPED_TRACE(c.what);
            ASSERT_FALSE(gs.bee_flying);
            ASSERT_EQ(f.bee1.Left, 77);
            ASSERT_EQ(g.platform.random().seed(), seed);
        }
    }
}

// Health bar widths frame by frame while something touches the player.
TEST_F(Kills, BiteArithmetic) {
    struct Case {
        int width;
        bool six_ants;
        std::vector<int> widths;  // after each bitten frame
        int dies_on;              // 1-based bitten frame of the death, 0 for none
    };
    const std::vector<Case> cases = {
        {110, false, {108, 106, 104}, 0},
        {3, false, {1, 1}, 2},
        {4, false, {2, 2}, 2},
        {76, true, {73, 70}, 0},
        {75, true, {72, 69}, 0},
        {77, true, {75, 72}, 0},
        {4, true, {2, 2}, 2},
        {5, true, {2, 2}, 2},
        {6, true, {3, 1, 1}, 3},
        {76, false, {74, 72}, 0},
    };
    for (const Case& c : cases) {
        Lay();
        f.six_ants.Checked = c.six_ants;
        f.ten_ants.Checked = !c.six_ants;
        f.kesto.Width = static_cast<std::int16_t>(c.width);
        OnPlayer(1);
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            SCOPED_TRACE("from " + std::to_string(c.width) + " six " + std::to_string(c.six_ants) +
                         " frame " + std::to_string(i + 1));
            hosti::BiteStep(g);
            EXPECT_EQ(f.kesto.Width, c.widths[i]);
            const bool dead = c.dies_on != 0 && static_cast<int>(i) + 1 >= c.dies_on;
            EXPECT_EQ(gs.game_on, !dead);
        }
    }
}

TEST_F(Kills, WhatBites) {
    struct Case {
        const char* what;
        int slot;       // enemy slot on the player, 0 for none
        int marker;     // poison marker on the player, 0 for none
        bool six_ants;  // the ant count does not matter
        bool dead;      // a free slot still bites where it stands
        int width;
    };
    const std::vector<Case> cases = {
        {"nothing", 0, 0, false, false, 110},
        {"enemy1", 1, 0, false, false, 108},
        {"enemy10 in a six-ant game", 10, 0, true, false, 108},
        {"a dead enemy", 4, 0, false, true, 108},
        {"enemy11 never", 11, 0, false, false, 110},
        {"toxic02", 0, 2, false, false, 108},
        {"enemy and marker together", 3, 1, false, false, 108},
    };
    for (const Case& c : cases) {
        Lay();
        f.six_ants.Checked = c.six_ants;
        if (c.slot != 0) {
            OnPlayer(c.slot);
            gs.enemy_dead[c.slot] = c.dead;
        }
        if (c.marker != 0) f.toxic0[c.marker].SetBounds(f.mies.Left + 18, f.mies.Top, 5, 5);
        hosti::BiteStep(g);
        EXPECT_EQ(f.kesto.Width, c.width) << c.what;
    }

    Lay();
    for (int k = 1; k <= 6; ++k)
        OnPlayer(k);
    hosti::BiteStep(g);
    EXPECT_EQ(f.kesto.Width, 108) << "several at once cost one bite";

    Lay();
    OnPlayer(1);
    f.mies.Visible = false;  // in a tunnel
    hosti::BiteStep(g);
    gs.game_on = false;
    f.mies.Visible = true;
    hosti::BiteStep(g);
    EXPECT_EQ(f.kesto.Width, 110);
}

TEST_F(Kills, SlimeZonesDrainInLevelFour) {
    gs.level = 4;
    f.este[6].SetBounds(8, 8, 110, 105);
    f.este[7].SetBounds(100, 100, 97, 97);  // overlapping este6 here
    f.este[8].SetBounds(400, 8, 105, 105);
    f.este[9].SetBounds(400, 272, 105, 105);

    f.mies.SetBounds(300, 200, 18, 18);  // on no zone
    hosti::HazardZoneStep(g);
    EXPECT_EQ(f.kesto.Width, 110);

    f.mies.SetBounds(105, 105, 18, 18);  // on este6 and este7 at once: one zone counts
    hosti::HazardZoneStep(g);
    EXPECT_EQ(f.kesto.Width, 108);

    f.mies.SetBounds(410, 300, 18, 18);
    f.mies.Visible = false;  // hidden or not
    f.kesto.Width = 4;
    hosti::HazardZoneStep(g);
    EXPECT_EQ(f.kesto.Width, 2);
    EXPECT_TRUE(gs.game_on);

    f.kesto.Width = 3;  // not wider than 3: the zone kills at once
    hosti::HazardZoneStep(g);
    EXPECT_FALSE(gs.game_on);
    EXPECT_EQ(f.kesto.Width, 3);
    EXPECT_TRUE(f.gameover.Visible);

    // The dead ant lying in the slime keeps losing width while the bar is wider than 3.
    f.kesto.Width = 9;
    std::vector<int> widths;
    for (int i = 0; i < 5; ++i) {
        hosti::HazardZoneStep(g);
        widths.push_back(f.kesto.Width);
    }
    EXPECT_EQ(widths, (std::vector<int>{7, 5, 3, 3, 3}));

    Lay();  // other levels have no zones
    gs.level = 3;
    f.este[6].SetBounds(8, 8, 110, 105);
    f.mies.SetBounds(20, 20, 18, 18);
    hosti::HazardZoneStep(g);
    EXPECT_EQ(f.kesto.Width, 110);
}

TEST_F(Kills, DeathBringsTheBeetleInLevelsOneAndFour) {
    struct Case {
        int level;
        bool beetle_up;  // a beetle still walking from an earlier death
        bool beetle;
        int left;
        int mode;
    };
    const std::vector<Case> cases = {
        {1, false, true, 442, 7}, {4, false, true, 304, 7}, {2, false, false, 0, 0},
        {3, false, false, 0, 0},  {5, false, false, 0, 0},  {2, true, true, 100, 7},
    };
    for (const Case& c : cases) {
        Lay();
        gs.level = static_cast<std::uint8_t>(c.level);
        gs.fire_held = true;
        f.koppis.SetBounds(100, 50, 32, 32);
        f.koppis.Visible = c.beetle_up;
        f.etene.Visible = true;
        const ui::Picture* alive = f.mies.picture;
        p.clock.Set(13999);
        hosti::KillPlayer(g);

        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(gs.death_time, 13999);
        EXPECT_FALSE(gs.game_on);
        EXPECT_FALSE(gs.fire_held);
        EXPECT_EQ(f.mies.picture, f.hahmo_death.picture);
        EXPECT_NE(f.mies.picture, alive);
        EXPECT_EQ(f.mies.Left, 248);
        EXPECT_TRUE(f.mies.Visible);
        EXPECT_TRUE(f.gameover.Visible);
        EXPECT_EQ(f.gameover.Left, 0);
        EXPECT_EQ(f.gameover.Top, 8);
        EXPECT_FALSE(f.etene.Visible);
        EXPECT_TRUE(f.GameSpeed1.Enabled);
        EXPECT_EQ(f.koppis.Visible, c.beetle);
        EXPECT_EQ(gs.enemy_mode, c.mode);
        if (c.beetle && !c.beetle_up) {
            EXPECT_EQ(f.koppis.Left, c.left);
            EXPECT_EQ(f.koppis.Top, 384 + 20);
            EXPECT_TRUE(f.kuoriain.Enabled);
        }
        if (!c.beetle) {
            EXPECT_FALSE(f.kuoriain.Enabled);
        }
        // The results of a death: the time only.
        EXPECT_TRUE(f.peli_aika.Visible);
        EXPECT_EQ(f.peli_aika.Caption, "They caught you in 12 seconds");
    }
}

// A bite that kills goes through the whole death, and from then on nothing bites.
TEST_F(Kills, BittenToDeathOnce) {
    f.kesto.Width = 2;
    gs.kills = 4;
    OnPlayer(2);
    hosti::BiteStep(g);
    EXPECT_FALSE(gs.game_on);
    EXPECT_EQ(gs.enemy_mode, 7);
    EXPECT_EQ(f.voitetut.Caption, "You have beaten 4 ants");
    const std::int16_t rank = static_cast<std::int16_t>(f.arvo_nimi.Tag);
    const std::int16_t health = gs.health;
    f.koppis.Left = 0;
    hosti::BiteStep(g);
    EXPECT_EQ(f.koppis.Left, 0);  // no second death
    EXPECT_EQ(f.arvo_nimi.Tag, rank);
    EXPECT_EQ(gs.health, health);
}

}  // namespace

namespace {

// An enemy whose direction has run below 1 (it kept turning down from its design tag 0) is
// knocked back as if it faced the same direction modulo 16: a tag of -74 is direction 6, whose
// opposite step is the player step (2, -5). No table is read outside its ends.
TEST(StrayDirection, KillOfAnEnemyWithTagMinus74InLevelFive) {
    testing_support::Program p;
    p.Click(p.f().Level51);
    p.gs().enemies_spawned = 1;
    ui::Sprite& e = p.PlaceEnemy(5, 200, 150, -74);
    hosti::KillEnemy(p.g(), e);
    EXPECT_TRUE(p.gs().enemy_dead[5]);
    EXPECT_EQ(p.f().ant[1].Left, 202);
    EXPECT_EQ(p.f().ant[1].Top, 145);
    EXPECT_TRUE(p.f().ant[1].Visible);
    EXPECT_EQ(e.Left, -22);
}

}  // namespace
