// The red ant's own moves: the forward step with its slide along walls, the backward step, the
// turns with their pictures, and the knock-back a killed enemy gets.

#include <gtest/gtest.h>

#include <cstdint>

#include "open_field.h"
#include "sotilas/directions.h"
#include "sotilas/player.h"

namespace {

class PlayerMoves : public ::testing::Test, protected testing_support::OpenField {
  protected:
    ui::Sprite& mies = f.mies;

    void Face(int d, int left, int top) {
        mies.SetBounds(left, top, 18, 18);
        mies.Tag = d;
        sotilas::SyncPlayerDirIndex(gs, mies);
    }
    const ui::Picture* Pic(int n) { return g.sotakuva.p[n]->picture; }
};

TEST_F(PlayerMoves, ForwardTakesTheStepOfTheDirection) {
    struct Row {
        int d, dx, dy;
    };
    for (const Row& r : {Row{1, 5, 0}, Row{13, 0, -5}, Row{14, 2, -5}, Row{3, 4, 4}, Row{9, -5, 0},
                         Row{6, -2, 5}}) {
        Face(r.d, 248, 192);
        sotilas::MovePlayerForward(gs, mies);
        EXPECT_EQ(mies.Left, 248 + r.dx) << "direction " << r.d;
        EXPECT_EQ(mies.Top, 192 + r.dy) << "direction " << r.d;
    }
}

TEST_F(PlayerMoves, ForwardFollowsTheDirIndexAndBackwardTheTag) {
    mies.Tag = 13;
    gs.player_dir_index = 16;  // east
    sotilas::MovePlayerForward(gs, mies);
    EXPECT_EQ(mies.Left, 253);
    EXPECT_EQ(mies.Top, 192);
    sotilas::MovePlayerBackward(gs, mies);  // away from north, whatever the index says
    EXPECT_EQ(mies.Left, 253);
    EXPECT_EQ(mies.Top, 197);
}

// A blocked forward step slides three pixels along an axis: the horizontal way first, then
// the vertical one, even for a mostly vertical heading; an axis heading never slides.
TEST_F(PlayerMoves, ABlockedStepSlidesByTheRulesOfTheHeading) {
    struct Wall {
        int left, top, width, height;  // width 0: none
    };
    struct Row {
        const char* what;
        int d, left, top;
        int dx, dy;
        Wall wall = {};
    };
    constexpr Row kRows[] = {
        {"north against the top edge: no slide", 13, 248, 2, 0, 0},
        {"NNE against the top edge: east", 14, 248, 2, 3, 0},
        {"NE with the right edge on the field edge: north", 15, 494, 100, 0, -3},
        {"ENE against the top edge: east", 16, 248, 0, 3, 0},
        {"NW against the top edge: west", 11, 248, 2, -3, 0},
        {"WNW in the top-left corner: north fails too", 10, 0, 0, 0, 0},
        {"NNW against the left edge: north", 12, 1, 100, 0, -3},
        {"SW against the bottom edge: west", 7, 248, 366, -3, 0},
        {"WSW against the left edge: south", 8, 2, 100, 0, 3},
        {"SE against the bottom edge: east", 3, 248, 366, 3, 0},
        {"SSE against the right edge: south", 4, 494, 100, 0, 3},
        {"SE in the bottom-right corner: stays", 3, 494, 366, 0, 0},
        {"west against the left edge: no slide", 9, 2, 100, 0, 0},
        {"south against the bottom edge: no slide", 5, 248, 364, 0, 0},
        // SSE (step 2, 5) into the corner of a wall that leaves both slides free.
        {"SSE into a wall's corner: east", 4, 248, 192, 3, 0, {267, 211, 20, 20}},
    };
    for (const Row& r : kRows) {
        if (r.wall.width != 0)
            f.este[1].SetBounds(r.wall.left, r.wall.top, r.wall.width, r.wall.height);
        else
            f.este[1].Left = kParked;
        Face(r.d, r.left, r.top);
        sotilas::MovePlayerForward(gs, mies);
        EXPECT_EQ(mies.Left, r.left + r.dx) << r.what;
        EXPECT_EQ(mies.Top, r.top + r.dy) << r.what;
    }
}

TEST_F(PlayerMoves, BackwardIsBlockedWithoutSlidingAndFreeOtherwise) {
    Face(14, 248, 192);
    sotilas::MovePlayerBackward(gs, mies);  // opposite of NNE is (-2, 5)
    EXPECT_EQ(mies.Left, 246);
    EXPECT_EQ(mies.Top, 197);

    f.este[2].SetBounds(200, 214, 100, 20);  // the step back would just touch it
    Face(14, 248, 192);
    sotilas::MovePlayerBackward(gs, mies);
    EXPECT_EQ(mies.Left, 248);
    EXPECT_EQ(mies.Top, 192);
}

// The knock-back steps the opposite of the heading with no test at all, into walls and over the
// field's edge, and reads any tag as a direction on the player's table.
TEST_F(PlayerMoves, KnockBackOfAnyTagStepsOffAPlayerTableEntry) {
    f.este[1].SetBounds(180, 180, 60, 60);  // around every landing spot from (200, 200)
    ui::Sprite& mover = f.enemy[5];
    struct Row {
        std::int32_t tag;
        int dx, dy;
        int left = 200, top = 200;
    };
    constexpr Row kRows[] = {
        {13, 0, 5, 248, 380},  // over the bottom edge
        {13, 0, 5},            // a killed ant facing north jumps 5 south
        {1, -5, 0},            // facing east
        {0, -5, 2},    // the design tag: read as 16, step of index 7 as the game always took
        {-6, 5, 2},    // still inside the table before the wrap: index 1
        {-7, 5, 0},    // would have been index 0 before: now direction 9, index 16
        {-74, 2, -5},  // direction 6, opposite index 13
        {2147483647, -4, 4},  {-2147483647 - 1, -5, 2},
    };
    for (const Row& r : kRows) {
        mover.SetBounds(r.left, r.top, 19, 19);
        mover.Tag = r.tag;
        sotilas::KnockBack(gs, mover);
        EXPECT_EQ(mover.Left, r.left + r.dx) << "tag " << r.tag;
        EXPECT_EQ(mover.Top, r.top + r.dy) << "tag " << r.tag;
        EXPECT_EQ(mover.Tag, r.tag);
    }
}

TEST_F(PlayerMoves, TurnsWrapAndUpdateTheIndexAndPicture) {
    struct Row {
        const char* what;
        bool right;
        int from, to, index, picture;
    };
    constexpr Row kRows[] = {
        {"right from 16", true, 16, 1, 16, 13},  {"left from 1", false, 1, 16, 15, 14},
        {"right from 13", true, 13, 14, 13, 16}, {"left from 14", false, 14, 13, 12, 1},
        {"right from 4", true, 4, 5, 4, 9},      {"left from 0", false, 0, 16, 15, 14},
        {"right from 20", true, 20, 1, 16, 13},
    };
    for (const Row& r : kRows) {
        mies.Tag = r.from;
        mies.ClearPicture();
        if (r.right)
            sotilas::TurnPlayerRight(gs, mies);
        else
            sotilas::TurnPlayerLeft(gs, mies);
        EXPECT_EQ(mies.Tag, r.to) << r.what;
        EXPECT_EQ(gs.player_dir_index, r.index) << r.what;
        EXPECT_EQ(mies.picture, Pic(r.picture)) << r.what;
        EXPECT_EQ(gs.player_step, 6);
    }
}

TEST_F(PlayerMoves, EveryDirectionShowsItsPictureAndStrayTagsShowNone) {
    for (int d = 1; d <= 16; ++d) {
        mies.Tag = d;
        sotilas::ShowPlayerPicture(gs, mies);
        EXPECT_EQ(mies.picture, Pic(sotilas::PictureOfDirection(d))) << "direction " << d;
    }
    mies.Tag = 13;
    sotilas::ShowPlayerPicture(gs, mies);
    EXPECT_EQ(mies.picture, Pic(1));
    for (std::int32_t tag : {0, -3, 17}) {
        mies.Tag = tag;
        sotilas::ShowPlayerPicture(gs, mies);
        EXPECT_EQ(mies.picture, Pic(1)) << "tag " << tag;
    }
}

}  // namespace
