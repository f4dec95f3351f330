// The closed-rectangle tests every mover relies on, the player's obstacle test, and which
// sprites the two start-up registrations keep.

#include <gtest/gtest.h>

#include <array>

#include "open_field.h"
#include "sotilas/collisions.h"

namespace {

// The far edges are not stored: right is left + width and bottom is top + height. {0, 0, 19, 19}
// thus ends at 19, and the tables below count that edge as part of the box.
struct Box {
    int left, top, width, height;
};

void Put(ui::Sprite& s, Box b) {
    s.SetBounds(b.left, b.top, b.width, b.height);
}

TEST(Touches, SharedEdgesTouchAndAOnePixelGapSeparates) {
    struct Row {
        const char* what;
        Box a, b;
        bool touch;
    };
    // The first two rows fix the limit sideways: the right edge 0 + 19 = 19 meets a left edge of
    // 19, but not one of 20. The vertical rows do the same with top, and the corner row needs just
    // the single point (19, 19) in common.
    constexpr Row kRows[] = {
        {"side by side, no gap", {0, 0, 19, 19}, {19, 0, 19, 19}, true},
        {"side by side, one pixel gap", {0, 0, 19, 19}, {20, 0, 19, 19}, false},
        {"one above the other, no gap", {0, 0, 19, 19}, {0, 19, 19, 19}, true},
        {"one above the other, one pixel gap", {0, 0, 19, 19}, {0, 20, 19, 19}, false},
        {"identical rectangles", {40, 50, 19, 19}, {40, 50, 19, 19}, true},
        {"corner to corner", {0, 0, 19, 19}, {19, 19, 5, 5}, true},
        {"one inside the other", {0, 0, 100, 100}, {40, 40, 3, 3}, true},
        {"same column, far apart vertically", {0, 0, 19, 19}, {0, 200, 19, 19}, false},
    };
    for (const Row& r : kRows) {
        ui::Sprite a, b;
        Put(a, r.a);
        Put(b, r.b);
        EXPECT_EQ(sotilas::Touches(a, b), r.touch) << r.what;
        // The answer must not depend on which sprite comes first, since callers may pass the pair
        // either way round.
        EXPECT_EQ(sotilas::Touches(b, a), r.touch) << r.what << " (swapped)";
        // With a step of zero the look-ahead test has to agree with the plain one, so the two
        // cannot drift apart at the edges.
        EXPECT_EQ(sotilas::OverlapAfterMove(a, b, 0, 0), r.touch) << r.what << " (no move)";
    }
    ui::Sprite self;
    Put(self, {10, 10, 19, 19});
    // There is no exception for comparing a sprite with itself, so a caller that searches a group
    // holding its own sprite must skip it.
    EXPECT_TRUE(sotilas::Touches(self, self));
}

// Hiding a sprite does not take it out of the collision tests. Code that wants it out of play has
// to move it away or look at Visible itself.
TEST(Touches, VisibilityNeverCounts) {
    ui::Sprite a, b;
    Put(a, {0, 0, 19, 19});
    Put(b, {10, 10, 19, 19});
    a.Visible = false;
    b.Visible = false;
    EXPECT_TRUE(sotilas::Touches(a, b));
    EXPECT_TRUE(sotilas::OverlapAfterMove(a, b, 0, 0));
}

TEST(OverlapAfterMove, TestsTheMovedRectangleAndMovesNothing) {
    struct Row {
        const char* what;
        Box a, b;
        int dx, dy;
        bool touch;
    };
    // Each direction has a pair of rows one pixel apart. Moving right, 0 + 19 + 6 = 25 meets the
    // left edge at 25, while a step of 5 ends at 24 and stays clear. In the row that moves away,
    // the boxes touch at 19 before the step, but the moved right edge is 18, so the place before
    // the step must not count.
    constexpr Row kRows[] = {
        {"right, lands on the edge", {0, 0, 19, 19}, {25, 0, 19, 19}, 6, 0, true},
        {"right, one short", {0, 0, 19, 19}, {25, 0, 19, 19}, 5, 0, false},
        {"left, lands on the edge", {25, 0, 19, 19}, {0, 0, 19, 19}, -6, 0, true},
        {"left, one short", {25, 0, 19, 19}, {0, 0, 19, 19}, -5, 0, false},
        {"down, lands on the edge", {0, 0, 19, 19}, {0, 25, 19, 19}, 0, 6, true},
        {"down, one short", {0, 0, 19, 19}, {0, 25, 19, 19}, 0, 5, false},
        {"up, lands on the edge", {0, 25, 19, 19}, {0, 0, 19, 19}, 0, -6, true},
        {"up, one short", {0, 25, 19, 19}, {0, 0, 19, 19}, 0, -5, false},
        {"moving away from a touching one", {0, 0, 19, 19}, {19, 0, 19, 19}, -1, 0, false},
        {"diagonal onto a corner", {0, 0, 19, 19}, {23, 23, 19, 19}, 4, 4, true},
    };
    for (const Row& r : kRows) {
        ui::Sprite a, b;
        Put(a, r.a);
        Put(b, r.b);
        // The steps are cast to the 16-bit type of the sprite coordinates; the rows hold plain int
        // for easy writing.
        EXPECT_EQ(sotilas::OverlapAfterMove(a, b, static_cast<std::int16_t>(r.dx),
                                            static_cast<std::int16_t>(r.dy)),
                  r.touch)
            << r.what;
        // The call asks only what would happen. The sprite must still be where it was, because the
        // caller decides afterwards whether to take the step.
        EXPECT_EQ(a.Left, r.a.left) << r.what;
        EXPECT_EQ(a.Top, r.a.top) << r.what;
    }
}

TEST(LeavesField, ASpriteMayRestOnEveryEdgeButNotCrossIt) {
    ui::Window field;
    field.ClientWidth = 512;
    field.ClientHeight = 384;
    struct Row {
        const char* what;
        Box a;
        int dx, dy;
        bool leaves;
    };
    // The limits themselves are allowed: 494 + 18 = 512 stays in, 513 is out, and left or top may
    // be 0 but not -1. A sprite outside to the left counts as leaving even with no step. In the
    // last row 32760 + 19 = 32779 wraps to -32757, which is not past 512, so the answer is false
    // although the sprite is far to the right.
    constexpr Row kRows[] = {
        {"right edge exactly at 512", {494, 100, 18, 18}, 0, 0, false},
        {"one past the right edge", {494, 100, 18, 18}, 1, 0, true},
        {"left 3 by -3 rests on 0", {3, 100, 18, 18}, -3, 0, false},
        {"left 3 by -4", {3, 100, 18, 18}, -4, 0, true},
        {"bottom edge exactly at 384", {100, 366, 18, 18}, 0, 0, false},
        {"one past the bottom edge", {100, 366, 18, 18}, 0, 1, true},
        {"top 3 by -3 rests on 0", {100, 3, 18, 18}, 0, -3, false},
        {"top 3 by -4", {100, 3, 18, 18}, 0, -4, true},
        {"already outside to the left", {-250, 100, 20, 20}, 0, 0, true},
        // Sums wrap like the 16-bit coordinates they are: this right edge comes out negative.
        {"right edge wraps past 32767", {32760, 0, 19, 19}, 0, 0, false},
    };
    for (const Row& r : kRows) {
        ui::Sprite a;
        Put(a, r.a);
        EXPECT_EQ(sotilas::LeavesField(a, field, static_cast<std::int16_t>(r.dx),
                                       static_cast<std::int16_t>(r.dy)),
                  r.leaves)
            << r.what;
    }
}

class PlayerBlockedTest : public ::testing::Test, protected testing_support::OpenField {
  protected:
    // Binding to f is possible here because the OpenField base is built before the members of this
    // class.
    ui::Sprite& mies = f.mies;
};

TEST_F(PlayerBlockedTest, AFreeMoveIsNotBlocked) {
    EXPECT_FALSE(sotilas::PlayerBlocked(gs, mies, 5, 0));
    EXPECT_FALSE(sotilas::PlayerBlocked(gs, mies, 0, 0));
}

TEST_F(PlayerBlockedTest, EachOfTheFiveWallsBlocksEvenWhenHidden) {
    for (int k = 1; k <= 5; ++k) {
        // The wall's left edge is 271 and the ant's right edge 266, so a step of 5 makes them
        // touch and a step of 4 leaves them a pixel apart.
        f.este[k].SetBounds(271, 192, 20, 20);  // five pixels right of the ant's right edge
        f.este[k].Visible = false;
        EXPECT_TRUE(sotilas::PlayerBlocked(gs, mies, 5, 0)) << "este" << k;
        EXPECT_FALSE(sotilas::PlayerBlocked(gs, mies, 4, 0)) << "este" << k;
        // Parking the wall again leaves the next one alone in the way; otherwise this wall would
        // block for it and hide a wall that is not looked at.
        f.este[k].Left = kParked;
    }
}

TEST_F(PlayerBlockedTest, OtherObstaclesAndEnemiesDoNotBlockThePlayer) {
    // These lie right on top of the ant. Even a step of zero would be blocked if one of them
    // counted.
    for (int k = 6; k <= 10; ++k)
        f.este[k].SetBounds(250, 192, 20, 20);
    for (int k = 1; k <= 12; ++k)
        PlaceEnemy(k, 250, 192);
    EXPECT_FALSE(sotilas::PlayerBlocked(gs, mies, 0, 0));
}

TEST_F(PlayerBlockedTest, TheFieldEdgeBlocksWithOrWithoutAWall) {
    // The ant's right edge is 494 + 18 = 512, the last place allowed, so a single pixel more takes
    // it off the field.
    mies.SetBounds(494, 100, 18, 18);
    EXPECT_FALSE(sotilas::PlayerBlocked(gs, mies, 0, 0));
    EXPECT_TRUE(sotilas::PlayerBlocked(gs, mies, 1, 0));
    // This wall spans 480 to 500 and overlaps the ant, so both reasons to block hold at once and
    // the answer must still be true.
    f.este[3].SetBounds(480, 100, 20, 20);
    EXPECT_TRUE(sotilas::PlayerBlocked(gs, mies, 1, 0));
}

TEST(Registries, OnlyTheListedReferencesAreKept) {
    std::array<ui::Sprite, 24> refs;
    std::array<ui::Sprite*, 24> all{};
    for (int k = 0; k < 24; ++k)
        all[k] = &refs[k];
    ui::Window field;

    sotilas::MovementGroup mv;
    sotilas::SetEnemyWalls(mv, all, field);
    // The slots count from 1 while the list counts from 0: wall k comes from position k - 1, and
    // ant k from position k + 9, which is 10 to 19. The beetle and the nest are at 22 and 23.
    // Reordering the list passed in would therefore silently give sprites other roles.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(mv.enemy_walls[k], &refs[k - 1]) << "enemy wall " << k;
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(mv.enemy_ants[k], &refs[k + 9]) << "enemy ant " << k;
    EXPECT_EQ(mv.beetle_target, &refs[22]);
    EXPECT_EQ(mv.nest_target, &refs[23]);
    EXPECT_EQ(mv.enemy_field, &field);

    std::array<ui::Sprite*, 14> first{};
    for (int k = 0; k < 14; ++k)
        first[k] = &refs[k];
    // A value other than the expected 13 is put in first, so that the check below shows the
    // registration itself sets the index.
    mv.player_dir_index = 3;
    sotilas::SetPlayerWalls(mv, first, field);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(mv.player_walls[k], &refs[k - 1]) << "player wall " << k;
    EXPECT_EQ(mv.player_field, &field);
    // Registering the walls also resets the player's step, direction index and step tables, so
    // calling it again during play would disturb the movement.
    EXPECT_EQ(mv.player_step, 6);
    EXPECT_EQ(mv.player_dir_index, 13);
    EXPECT_EQ(mv.step_dx[16], 5);  // the player table is built
    EXPECT_EQ(mv.step_dy[12], -5);
}

TEST(Registries, StartUpRegistersTheBeetleTheNestAndTheField) {
    testing_support::Program p;
    // The lists handed over at start-up must have these sprites at the positions that the test
    // above reads. The main window itself serves as the field for both enemies and player.
    EXPECT_EQ(p.gs().beetle_target, &p.f().koppis);
    EXPECT_EQ(p.gs().nest_target, &p.f().kolo[1]);
    EXPECT_EQ(p.gs().enemy_field, &p.f());
    EXPECT_EQ(p.gs().player_field, &p.f());
}

}  // namespace
