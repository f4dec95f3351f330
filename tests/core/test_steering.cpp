// One frame of an enemy ant: how it aims at a target, turns toward it one direction at a time,
// steps, stops at the nest, and what a stray Tag does to it.

#include <gtest/gtest.h>

#include <cstdint>

#include "open_field.h"
#include "sotilas/directions.h"
#include "sotilas/steering.h"

namespace {

class Steering : public ::testing::Test, protected testing_support::OpenField {
  protected:
    const ui::Picture* Pic(int n) { return g.sotakuva.s[n]->picture; }
};

TEST_F(Steering, AimSectorsAndQuadrants) {
    struct Row {
        const char* what;
        int dx, dy, d;
    };
    constexpr Row kRows[] = {
        {"r 0.19", 100, 19, 1},
        {"r 0.2", 100, 20, 2},
        {"r exactly 0.668 stays in sector 1", 250, 167, 2},
        {"just over 0.668", 250, 168, 3},
        {"r exactly 1.497", 1000, 1497, 3},
        {"just over 1.497", 1000, 1498, 4},
        {"r exactly 5.02 above", 50, -251, 14},
        {"over 5.02 above", 50, -252, 13},
        {"straight below", 0, 30, 5},
        {"straight above", 0, -30, 13},
        {"level to the right", 40, 0, 1},
        {"level to the left", -40, 0, 9},
        {"left and a little down", -100, 20, 8},
        {"left and a little up", -100, -20, 10},
        {"right and a little up", 100, -20, 16},
        {"left, r exactly 5.02 below", -50, 251, 6},
        {"left, steep below", -50, 252, 5},
        {"up-left, r exactly 0.668", -250, -167, 10},
        {"up-left, diagonal", -100, -100, 11},
        {"up-left, steep", -50, -200, 12},
        {"down-left, diagonal", -100, 100, 7},
    };
    for (const Row& r : kRows) {
        ui::Sprite& e = PlaceEnemy(1, 200, 200, 1);
        f.mies.SetBounds(200 + r.dx, 200 + r.dy, 18, 18);
        EXPECT_EQ(sotilas::AimEnemy(gs, e, f.mies), r.d) << r.what;
    }
}

TEST_F(Steering, AimPointsIgnoreSizeAndCoincidingOnesGiveNoDirection) {
    ui::Sprite& e = PlaceEnemy(1, 200, 200, 7);
    f.kolo[1].SetBounds(200, 200, 25, 25);  // a bigger sprite at the same corner
    EXPECT_EQ(sotilas::AimEnemy(gs, e, f.kolo[1]), 0);
    sotilas::TurnEnemyToward(e, 0);
    EXPECT_EQ(e.Tag, 7);

    // Chasing a target on its own aim point: the ant keeps its heading and walks on.
    PlaceEnemy(1, 200, 200, 5);
    f.mies.SetBounds(200, 200, 18, 18);
    sotilas::StepEnemy(gs, e, 1);
    EXPECT_EQ(e.Tag, 5);
    EXPECT_EQ(e.Left, 200);
    EXPECT_EQ(e.Top, 204);
}

TEST_F(Steering, TurnGoesOneDirectionTheShorterWayRound) {
    struct Row {
        std::int32_t from;
        int toward;
        std::int32_t to;
    };
    constexpr Row kRows[] = {
        {2, 10, 3},  // exactly opposite, d > T: clockwise
        {10, 2, 9},  // exactly opposite, d < T: counter-clockwise
        {16, 1, 1},
        {1, 16, 16},
        {5, 5, 5},
        {1, 9, 2},
        {9, 1, 8},
        {3, 12, 2},  // nine ahead is shorter the other way
        {12, 3, 13},
        {1, 0, 1},
        {16, 0, 16},
        // Stray tags as the game plays them: only an exact 0 becomes 16.
        {1, 2, 2},
        {0, 5, 1},
        {0, 9, -1},
        {-1, 9, -2},
        {-5, 16, -6},
    };
    for (const Row& r : kRows) {
        ui::Sprite e;
        e.Tag = r.from;
        sotilas::TurnEnemyToward(e, r.toward);
        EXPECT_EQ(e.Tag, r.to) << "from " << r.from << " toward " << r.toward;
    }
}

TEST_F(Steering, ReachedMeansWithinFivePixelsCentreToCentre) {
    struct Row {
        int ddx, ddy;
        bool reached;
    };
    constexpr Row kRows[] = {{5, 0, true},  {6, 0, false}, {4, 4, true},
                             {0, -5, true}, {0, 6, false}, {-5, 0, true},
                             {5, 3, true},  {4, 5, false}, {0, 0, true}};
    ui::Sprite& hole = f.kolo[1];
    hole.SetBounds(200, 200, 25, 25);  // centre (212, 212)
    for (const Row& r : kRows) {
        ui::Sprite& e = PlaceEnemy(1, 212 - 9 + r.ddx, 212 - 9 + r.ddy, 1);
        EXPECT_EQ(sotilas::EnemyReached(gs, e, hole), r.reached) << r.ddx << ", " << r.ddy;
    }
}

TEST_F(Steering, ChasingTurnsShowsThePictureAndSteps) {
    // Mode 1 chases the player: straight below, so an ant facing east turns to 2.
    ui::Sprite& e = PlaceEnemy(1, 200, 100, 1);
    e.ClearPicture();
    f.mies.SetBounds(200, 300, 18, 18);
    sotilas::StepEnemy(gs, e, 1);
    EXPECT_EQ(e.Tag, 2);
    EXPECT_EQ(e.picture, Pic(12));
    EXPECT_EQ(e.Left, 204);
    EXPECT_EQ(e.Top, 101);

    // Mode 7 chases the beetle even with the player elsewhere: the beetle is above.
    PlaceEnemy(1, 200, 100, 1);
    f.koppis.SetBounds(200, 10, 29, 27);
    sotilas::StepEnemy(gs, e, 7);
    EXPECT_EQ(e.Tag, 16);
    EXPECT_EQ(e.picture, Pic(14));
    EXPECT_EQ(e.Left, 204);
    EXPECT_EQ(e.Top, 99);
}

TEST_F(Steering, ModeZeroUsesTheBaseMode) {
    f.mies.SetBounds(200, 300, 18, 18);
    ui::Sprite& e = PlaceEnemy(1, 200, 100, 1);
    gs.enemy_base_mode = 1;
    sotilas::StepEnemy(gs, e, 0);
    EXPECT_EQ(e.Tag, 2);

    PlaceEnemy(1, 200, 100, 1);
    gs.enemy_base_mode = 3;
    sotilas::StepEnemy(gs, e, 0);
    EXPECT_EQ(e.Tag, 1);
    EXPECT_EQ(e.Left, 200);
}

TEST_F(Steering, StandingModesMoveOnlyWhenBlocked) {
    f.mies.SetBounds(200, 300, 18, 18);
    for (std::uint8_t mode : {3, 2, 9}) {
        ui::Sprite& e = PlaceEnemy(1, 200, 100, 1);
        e.ClearPicture();
        sotilas::StepEnemy(gs, e, mode);
        EXPECT_EQ(e.Tag, 1) << "mode " << int(mode);
        EXPECT_EQ(e.Left, 200) << "mode " << int(mode);
        EXPECT_EQ(e.Top, 100) << "mode " << int(mode);
        EXPECT_EQ(e.picture, nullptr) << "mode " << int(mode);

        // Facing the right edge: the step (4, 0) would stick out, so it swerves to 14 and
        // steps (1, -4) with the matching picture.
        PlaceEnemy(1, 490, 100, 1);
        e.ClearPicture();
        sotilas::StepEnemy(gs, e, mode);
        EXPECT_EQ(e.Tag, 14) << "mode " << int(mode);
        EXPECT_EQ(e.picture, Pic(16)) << "mode " << int(mode);
        EXPECT_EQ(e.Left, 491) << "mode " << int(mode);
        EXPECT_EQ(e.Top, 96) << "mode " << int(mode);
    }
}

TEST_F(Steering, AtTheNestAnAntTurnsButNeitherStepsNorChangesItsPicture) {
    ui::Sprite& hole = f.kolo[1];
    hole.SetBounds(200, 200, 25, 25);
    // Centre (4, 4) from the hole's: home. The hole's aim point lies up-left (direction 11).
    ui::Sprite& e = PlaceEnemy(1, 207, 207, 1);
    e.ClearPicture();
    sotilas::StepEnemy(gs, e, 8);
    EXPECT_EQ(e.Tag, 16);
    EXPECT_EQ(e.Left, 207);
    EXPECT_EQ(e.Top, 207);
    EXPECT_EQ(e.picture, nullptr);

    // Six pixels out it is not home yet: it turns, shows the turn and walks.
    PlaceEnemy(1, 209, 203, 9);
    sotilas::StepEnemy(gs, e, 8);
    EXPECT_EQ(e.Tag, 10);
    EXPECT_EQ(e.picture, Pic(4));
    EXPECT_EQ(e.Left, 205);
    EXPECT_EQ(e.Top, 202);
}

// A fast ant takes the long step but tests the normal one, so near an edge it may end a pixel
// past it.
TEST_F(Steering, AdvanceTakesTheStepOfTheDirectionAndTheSpeed) {
    struct Row {
        const char* what;
        std::int32_t dir;
        bool fast;
        int top, left_after, top_after;
    };
    constexpr Row kRows[] = {
        {"east, normal", 1, false, 100, 204, 100},
        {"south, normal", 5, false, 100, 200, 104},
        {"south, fast", 5, true, 104, 200, 109},
        {"four pixels from the bottom edge: the normal step fits", 5, true, 361, 200, 366},
        {"three pixels from it: the normal step does not, nothing moves", 5, true, 362, 200, 362},
    };
    for (const Row& r : kRows) {
        ui::Sprite& e = PlaceEnemy(1, 200, r.top, r.dir);
        gs.fast_enemies = r.fast;
        sotilas::AdvanceEnemy(gs, e);
        EXPECT_EQ(e.Left, r.left_after) << r.what;
        EXPECT_EQ(e.Top, r.top_after) << r.what;
    }
}

// An ant that still has its design tag 0 counts on downwards while its target lies west, walks
// east all the while and keeps its picture, until a swerve brings the tag back into 1..16.
TEST_F(Steering, AStrayTagWalksEastUntilASwerveBringsItBack) {
    ui::Sprite& e = PlaceEnemy(5, 300, 100, 0);
    f.mies.SetBounds(100, 100, 18, 18);
    const ui::Picture* design = e.picture;
    for (int frame = 1; frame <= 3; ++frame) {
        sotilas::StepEnemy(gs, e, 1);
        EXPECT_EQ(e.Tag, -frame);
        EXPECT_EQ(e.Left, 300 + 4 * frame);
        EXPECT_EQ(e.picture, design);
    }
    // Up against the right edge the step is blocked: the swerve gives -3 - 3 + 16.
    e.Left = 490;
    sotilas::StepEnemy(gs, e, 1);
    EXPECT_EQ(e.Tag, 10);
    EXPECT_EQ(e.picture, Pic(4));
    EXPECT_EQ(e.Left, 486);
    EXPECT_EQ(e.Top, 99);
}

TEST_F(Steering, ShowPictureOnlyWhenTheDirectionChanged) {
    ui::Sprite& e = PlaceEnemy(1, 200, 100, 14);
    e.ClearPicture();
    gs.enemy_tag_before = 14;
    gs.enemy_tag_after = 14;
    sotilas::ShowEnemyPicture(gs, e);
    EXPECT_EQ(e.picture, nullptr);
    for (int d = 1; d <= 16; ++d) {
        e.Tag = d;
        gs.enemy_tag_before = 0;
        gs.enemy_tag_after = static_cast<std::uint8_t>(d);
        sotilas::ShowEnemyPicture(gs, e);
        EXPECT_EQ(e.picture, Pic(sotilas::PictureOfDirection(d))) << "direction " << d;
    }
    e.Tag = 13;
    sotilas::ShowEnemyPicture(gs, e);
    EXPECT_EQ(e.picture, Pic(1));
}

}  // namespace
