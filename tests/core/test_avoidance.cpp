// How enemies keep off walls, the field edge and each other: the blocking test, the swerve to
// the left, and the nudges that part two ants that have come to touch.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "open_field.h"
#include "sotilas/avoidance.h"

namespace {

// The test framework builds a new fixture for each test, so each one starts on a freshly laid
// field with all twelve enemies parked.
class Avoidance : public ::testing::Test, protected testing_support::OpenField {};

TEST_F(Avoidance, TheFieldEdgeBlocks) {
    ui::Sprite& e = PlaceEnemy(1, 489, 100);
    // 489 + 4 + 19 = 512, and landing exactly on the edge is allowed. From 490 the same step ends
    // at 513 and is blocked.
    EXPECT_FALSE(sotilas::EnemyBlocked(gs, e, 4, 0));  // right edge lands on 512
    e.Left = 490;
    EXPECT_TRUE(sotilas::EnemyBlocked(gs, e, 4, 0));
    e.SetBounds(100, 4, 19, 19);
    // The top edge works the same way: 4 - 4 = 0 is free, 4 - 5 = -1 is not.
    EXPECT_FALSE(sotilas::EnemyBlocked(gs, e, 0, -4));
    EXPECT_TRUE(sotilas::EnemyBlocked(gs, e, 0, -5));
}

TEST_F(Avoidance, WhatBlocksAnEnemyWithAndWithoutTheExtraWalls) {
    struct Row {
        std::string what;
        ui::Sprite* s;
        // Whether the sprite blocks with extra_walls_on off, and with it on.
        bool plain, extra;
    };
    std::vector<Row> rows;
    for (int k = 1; k <= 5; ++k)
        rows.push_back({"este" + std::to_string(k), &f.este[k], true, true});
    for (int k = 6; k <= 9; ++k)
        rows.push_back({"este" + std::to_string(k), &f.este[k], false, true});
    rows.push_back({"este10", &f.este[10], false, false});
    // enemy5 is left out because it is the ant that moves. The others are still marked dead from
    // the parking, yet they are expected to block: only their position counts.
    for (int k = 1; k <= 10; ++k)
        if (k != 5) rows.push_back({"enemy" + std::to_string(k), &f.enemy[k], true, true});
    rows.push_back({"enemy11", &f.enemy[11], false, false});
    rows.push_back({"enemy12", &f.enemy[12], false, false});
    rows.push_back({"kolo", &f.kolo[1], false, false});
    rows.push_back({"koppis", &f.koppis, false, false});
    rows.push_back({"mies", &f.mies, false, false});

    ui::Sprite& e = PlaceEnemy(5, 200, 100);
    for (const Row& r : rows) {
        const std::int16_t left = r.s->Left;
        // The moving ant's right edge is at 200 + 19 = 219. A step of 4 brings it to 223, where
        // shared edges already count as contact; a step of 3 stops at 222.
        r.s->Left = 223;  // just touched by the step (4, 0), hidden or not
        r.s->Top = 100;
        r.s->Visible = false;
        for (bool extra : {false, true}) {
            gs.extra_walls_on = extra;
            EXPECT_EQ(sotilas::EnemyBlocked(gs, e, 4, 0), extra ? r.extra : r.plain)
                << r.what << (extra ? " with extra walls" : "");
            EXPECT_FALSE(sotilas::EnemyBlocked(gs, e, 3, 0)) << r.what << " one pixel short";
        }
        // Putting Left back clears the way for the next row, so each sprite is tested alone. Top
        // may stay at 100, since the parked column is far out of reach.
        r.s->Left = left;
    }
}

TEST_F(Avoidance, AnAntIsNeverBlockedByItsOwnName) {
    ui::Sprite& e = PlaceEnemy(5, 200, 100);
    // With a step of nothing the ant lies fully over its own sprite, so this fails if the search
    // does not skip it.
    EXPECT_FALSE(sotilas::EnemyBlocked(gs, e, 0, 0));
    // The acid drop bears no ant's name: touching enemy4 blocks it.
    PlaceEnemy(4, 300, 300);
    // The drop's top edge, 319, lies on enemy4's bottom edge, 300 + 19. At 323 there is a gap and
    // nothing blocks.
    f.luoti.SetBounds(310, 319, 3, 3);
    EXPECT_TRUE(sotilas::EnemyBlocked(gs, f.luoti, 0, 0));
    f.luoti.Top = 323;
    EXPECT_FALSE(sotilas::EnemyBlocked(gs, f.luoti, 0, 0));
}

TEST_F(Avoidance, TheSwerveIsAlwaysThreeToTheLeft) {
    struct Row {
        std::int32_t from, to;
    };
    // A stray tag gets 16 added once per swerve, so one far below 1 needs several.
    constexpr Row kRows[] = {{2, 15}, {4, 1}, {16, 13}, {3, 16},
                             {1, 14}, {5, 2}, {-2, 11}, {-20, -7}};
    for (const Row& r : kRows) {
        ui::Sprite& e = PlaceEnemy(1, 200, 200, r.from);
        sotilas::EnemyDodge(gs, e);
        EXPECT_EQ(e.Tag, r.to) << "from " << r.from;
    }
}

// One UnstackEnemy pass of the stepping ant enemy1 against enemy2.
TEST_F(Avoidance, SeparationTakesTheFirstMoveThatEndsTheContact) {
    struct Row {
        const char* what;
        int other_left, other_top, step_left, step_top;
        bool wall;  // a wall that bars the other ant's move to the left
        int other_left_after, other_top_after, step_left_after, step_top_after;
    };
    // Moves are 4 pixels and must leave a gap. An ant at 100 ends at 119, so against one at 118 a
    // move to 96 ends at 115 and parts them. Against one at 115 the same move still touches, and
    // so would 115 + 4 = 119 for the stepping ant.
    constexpr Row kRows[] = {
        {"one shared column: the other ant goes left", 100, 100, 118, 100, false, 96, 100, 118,
         100},
        {"four shared columns: nothing moves", 100, 100, 115, 100, false, 100, 100, 115, 100},
        {"the other's left barred: the stepping ant goes right", 100, 100, 118, 100, true, 100, 100,
         122, 100},
        {"one shared row: the other ant goes up", 100, 100, 100, 118, false, 100, 96, 100, 118},
        {"exactly on top: nothing moves", 100, 100, 100, 100, false, 100, 100, 100, 100},
    };
    for (const Row& r : kRows) {
        ui::Sprite& other = PlaceEnemy(2, r.other_left, r.other_top);
        ui::Sprite& stepping = PlaceEnemy(1, r.step_left, r.step_top);
        // The wall spans 76 to 96, so the other ant at 96 would touch it. Without a wall it must
        // be parked again, as the rows share one field.
        f.este[1].SetBounds(r.wall ? 76 : kParked, 100, 20, 20);
        sotilas::UnstackEnemy(gs, stepping);
        EXPECT_EQ(other.Left, r.other_left_after) << r.what;
        EXPECT_EQ(other.Top, r.other_top_after) << r.what;
        EXPECT_EQ(stepping.Left, r.step_left_after) << r.what;
        EXPECT_EQ(stepping.Top, r.step_top_after) << r.what;
    }
}

TEST_F(Avoidance, SeparateEnemiesLeavesAntsExactlyOnTopWhereTheyAre) {
    ui::Sprite& a = PlaceEnemy(2, 200, 200);
    ui::Sprite& b = PlaceEnemy(1, 200, 200);
    // Calls the parting step directly, without the search around it. A 4-pixel move would still
    // leave 15 of the 19 columns or rows shared.
    sotilas::SeparateEnemies(gs, a, b);
    EXPECT_EQ(a.Left, 200);
    EXPECT_EQ(a.Top, 200);
    EXPECT_EQ(b.Left, 200);
    EXPECT_EQ(b.Top, 200);
}

TEST_F(Avoidance, Enemy3DoesNotEndTheSearchButAnyOtherAntDoes) {
    ui::Sprite& e = PlaceEnemy(1, 200, 200);
    PlaceEnemy(3, 182, 200);
    PlaceEnemy(7, 219, 200);
    // Both neighbours touch the ant at 200 to 219: enemy3 ends at 201 and enemy7 begins at 219.
    // enemy3 is parted first, and the search goes on to enemy7.
    sotilas::UnstackEnemy(gs, e);
    EXPECT_EQ(f.enemy[3].Left, 178);
    EXPECT_EQ(f.enemy[7].Left, 223);

    PlaceEnemy(1, 200, 200);
    ParkEnemy(3);
    PlaceEnemy(2, 182, 200);
    PlaceEnemy(7, 219, 200);
    // enemy2 now stands where enemy3 did. Parting from it ends the search, so enemy7 stays in
    // contact at 219. The reference e is still good, because PlaceEnemy reuses the same sprite.
    sotilas::UnstackEnemy(gs, e);
    EXPECT_EQ(f.enemy[2].Left, 178);
    EXPECT_EQ(f.enemy[7].Left, 219);
}

TEST_F(Avoidance, AnAntOutsideTheFieldIsPulledBackWhenNoContactEndedTheSearch) {
    struct Row {
        int left, top, left_after, top_after;
    };
    // An ant past an edge is put one pixel inside it: 1 at the left and top, 492 and 364 at the
    // right and bottom, where 493 and 365 would lie exactly on the edge and are left alone. Both
    // axes are corrected in one pass, as the last row shows.
    constexpr Row kRows[] = {
        {-3, 100, 1, 100},    {500, 100, 492, 100}, {100, -3, 100, 1},
        {100, 370, 100, 364}, {493, 365, 493, 365}, {-1, -1, 1, 1},
    };
    for (const Row& r : kRows) {
        ui::Sprite& e = PlaceEnemy(1, r.left, r.top);
        sotilas::UnstackEnemy(gs, e);
        EXPECT_EQ(e.Left, r.left_after) << r.left << ", " << r.top;
        EXPECT_EQ(e.Top, r.top_after) << r.left << ", " << r.top;
    }

    // After parting from enemy3 the ant is still pulled back; after any other ant it is not.
    ui::Sprite& e = PlaceEnemy(1, -3, 200);
    PlaceEnemy(3, 15, 200);
    sotilas::UnstackEnemy(gs, e);
    // enemy3 goes right, because at 15 - 4 = 11 it would still overlap the ant, which ends at 16.
    EXPECT_EQ(f.enemy[3].Left, 19);
    EXPECT_EQ(e.Left, 1);

    ParkEnemy(3);
    PlaceEnemy(1, -3, 200);
    PlaceEnemy(2, 15, 200);
    sotilas::UnstackEnemy(gs, e);
    EXPECT_EQ(f.enemy[2].Left, 19);
    EXPECT_EQ(e.Left, -3);
}

}  // namespace
