// The sixteen directions: the step tables every mover reads, the index rules that pick an entry,
// the picture of each direction, and the guard that keeps a stray Tag off the tables' ends.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "program_fixture.h"
#include "sotilas/directions.h"

namespace {

using sotilas::StepTable;

struct Steps {
    std::array<int, 16> dx, dy;  // by step index 1..16
};

// The tables as the game stores them, by step index.
const Steps kLength6 = {{5, 4, 2, 0, -2, -4, -5, -5, -5, -4, -2, 0, 2, 4, 5, 5},
                        {2, 4, 5, 5, 5, 4, 2, 0, -2, -4, -5, -5, -5, -4, -2, 0}};
const Steps kLength5 = {{4, 3, 1, 0, -1, -3, -4, -4, -4, -3, -1, 0, 1, 3, 4, 4},
                        {1, 3, 4, 4, 4, 3, 1, 0, -1, -3, -4, -4, -4, -3, -1, 0}};
const Steps kLength20 = {{18, 14, 7, 0, -7, -14, -18, -19, -18, -14, -7, 0, 7, 14, 18, 19},
                         {7, 14, 18, 19, 18, 14, 7, 0, -7, -14, -18, -19, -18, -14, -7, 0}};

void ExpectTable(const StepTable& dx, const StepTable& dy, const Steps& want, const char* what) {
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(dx[i], want.dx[i - 1]) << what << " dx[" << i << "]";
        EXPECT_EQ(dy[i], want.dy[i - 1]) << what << " dy[" << i << "]";
    }
}

TEST(StepTables, TheRuleGivesTheStoredTablesForEveryLength) {
    StepTable dx{}, dy{};
    sotilas::BuildStepTable(6, dx, dy);
    ExpectTable(dx, dy, kLength6, "length 6");
    sotilas::BuildStepTable(5, dx, dy);
    ExpectTable(dx, dy, kLength5, "length 5");
    sotilas::BuildStepTable(20, dx, dy);
    ExpectTable(dx, dy, kLength20, "length 20");

    // Length 4 is the player's slide: three pixels along each axis, never four.
    sotilas::BuildStepTable(4, dx, dy);
    EXPECT_EQ(dx[16], 3);
    EXPECT_EQ(dy[16], 0);
    EXPECT_EQ(dx[12], 0);
    EXPECT_EQ(dy[12], -3);
    EXPECT_EQ(dx[8], -3);
    EXPECT_EQ(dy[8], 0);
    EXPECT_EQ(dx[4], 0);
    EXPECT_EQ(dy[4], 3);
}

TEST(StepTables, StartUpFillsAllFourTables) {
    testing_support::Program p;
    const hosti::GameState& gs = p.gs();
    ExpectTable(gs.step_dx, gs.step_dy, kLength6, "player");
    ExpectTable(gs.enemy_step_dx, gs.enemy_step_dy, kLength5, "enemy normal");
    ExpectTable(gs.enemy_fast_dx, gs.enemy_fast_dy, kLength6, "enemy fast");
    ExpectTable(gs.acid_dx, gs.acid_dy, kLength20, "acid");
}

// Every direction with its index, its steps in all tables, its opposite index and its picture.
struct DirectionRow {
    int d, index, player_dx, player_dy, enemy_dx, enemy_dy, acid_dx, acid_dy, opposite, picture;
};
constexpr DirectionRow kDirections[] = {
    {1, 16, 5, 0, 4, 0, 19, 0, 8, 13},        {2, 1, 5, 2, 4, 1, 18, 7, 9, 12},
    {3, 2, 4, 4, 3, 3, 14, 14, 10, 11},       {4, 3, 2, 5, 1, 4, 7, 18, 11, 10},
    {5, 4, 0, 5, 0, 4, 0, 19, 12, 9},         {6, 5, -2, 5, -1, 4, -7, 18, 13, 8},
    {7, 6, -4, 4, -3, 3, -14, 14, 14, 7},     {8, 7, -5, 2, -4, 1, -18, 7, 15, 6},
    {9, 8, -5, 0, -4, 0, -19, 0, 16, 5},      {10, 9, -5, -2, -4, -1, -18, -7, 1, 4},
    {11, 10, -4, -4, -3, -3, -14, -14, 2, 3}, {12, 11, -2, -5, -1, -4, -7, -18, 3, 2},
    {13, 12, 0, -5, 0, -4, 0, -19, 4, 1},     {14, 13, 2, -5, 1, -4, 7, -18, 5, 16},
    {15, 14, 4, -4, 3, -3, 14, -14, 6, 15},   {16, 15, 5, -2, 4, -1, 18, -7, 7, 14},
};

TEST(Directions, EachDirectionHasItsIndexStepsOppositeAndPicture) {
    testing_support::Program p;
    const hosti::GameState& gs = p.gs();
    for (const DirectionRow& r : kDirections) {
        SCOPED_TRACE(testing::Message() << "direction " << r.d);
        const int i = sotilas::StepIndex(r.d);
        EXPECT_EQ(i, r.index);
        EXPECT_EQ(gs.step_dx[i], r.player_dx);
        EXPECT_EQ(gs.step_dy[i], r.player_dy);
        EXPECT_EQ(gs.enemy_fast_dx[i], r.player_dx);
        EXPECT_EQ(gs.enemy_fast_dy[i], r.player_dy);
        EXPECT_EQ(gs.enemy_step_dx[i], r.enemy_dx);
        EXPECT_EQ(gs.enemy_step_dy[i], r.enemy_dy);
        EXPECT_EQ(gs.acid_dx[i], r.acid_dx);
        EXPECT_EQ(gs.acid_dy[i], r.acid_dy);
        EXPECT_EQ(sotilas::OppositeStepIndex(r.d), r.opposite);
        EXPECT_EQ(sotilas::PictureOfDirection(r.d), r.picture);
        // The opposite step is the forward step turned round.
        const int o = sotilas::OppositeStepIndex(r.d);
        EXPECT_EQ(gs.step_dx[o], -r.player_dx);
        EXPECT_EQ(gs.step_dy[o], -r.player_dy);
    }
}

// A Tag outside 1..16 happens in play (enemies keep their design tag 0 until they first turn
// and count on downwards). StepIndex keeps walking such an ant east; above 16 and for the
// opposite index the tag is read as the direction it wraps to.
TEST(Directions, StrayTagsAreReadAsTheDirectionTheyWrapTo) {
    struct Row {
        std::int32_t tag;
        int step, opposite;
    };
    constexpr Row kRows[] = {
        {0, 16, 7},   {-1, 16, 6},  {-6, 16, 1},   {-7, 16, 16}, {-8, 16, 15},
        {-15, 16, 8}, {-16, 16, 7}, {-74, 16, 13}, {17, 16, 8},  {18, 1, 9},
        {25, 8, 16},  {26, 9, 1},   {32, 15, 7},   {33, 16, 8},  {257, 16, 8},
    };
    for (const Row& r : kRows) {
        EXPECT_EQ(sotilas::StepIndex(r.tag), r.step) << "tag " << r.tag;
        EXPECT_EQ(sotilas::OppositeStepIndex(r.tag), r.opposite) << "tag " << r.tag;
    }
}

TEST(Directions, IndicesAndPicturesStayInOneToSixteenForEveryTag) {
    using limits = std::numeric_limits<std::int32_t>;
    struct Row {
        std::int32_t tag;
        int step, opposite, picture;
    };
    // INT32_MIN is a multiple of 16, so it reads as direction 16; INT32_MAX as direction 15.
    constexpr Row kRows[] = {
        {limits::min(), 16, 7, 14},
        {limits::min() + 1, 16, 8, 13},
        {-1'000'000'000, 16, 7, 14},
        {-65536, 16, 7, 14},
        {-257, 16, 6, 15},
        {-17, 16, 6, 15},
        {255, 14, 6, 15},
        {256, 15, 7, 14},
        {65535, 14, 6, 15},
        {1'000'000'001, 16, 8, 13},
        {limits::max() - 1, 13, 5, 16},
        {limits::max(), 14, 6, 15},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << "tag " << r.tag);
        EXPECT_EQ(sotilas::StepIndex(r.tag), r.step);
        EXPECT_EQ(sotilas::OppositeStepIndex(r.tag), r.opposite);
        EXPECT_EQ(sotilas::PictureOfDirection(r.tag), r.picture);
    }
}

TEST(Directions, SyncPlayerDirIndexFollowsTheTagAndRestoresTheStepLength) {
    testing_support::Program p;
    hosti::GameState& gs = p.gs();
    ui::Sprite& mies = p.f().mies;
    const StepTable before_dx = gs.step_dx;
    struct Row {
        std::int32_t tag;
        int index;
    };
    for (const Row& r : {Row{1, 16}, Row{2, 1}, Row{16, 15}, Row{13, 12}}) {
        gs.player_step = 9;
        mies.Tag = r.tag;
        sotilas::SyncPlayerDirIndex(gs, mies);
        EXPECT_EQ(gs.player_dir_index, r.index) << "tag " << r.tag;
        EXPECT_EQ(gs.player_step, 6);
    }
    EXPECT_EQ(gs.step_dx, before_dx);  // the length is stored, the table is not rebuilt
}

TEST(Directions, EnemyTuningAndAcidLengthAtStartUp) {
    sotilas::MovementGroup mv;
    ui::Sprite target;
    mv.fast_enemies = true;
    mv.extra_walls_on = true;
    sotilas::SetEnemyTuning(mv, target);
    EXPECT_EQ(mv.enemy_target, &target);
    EXPECT_EQ(mv.enemy_reach, 5);
    EXPECT_EQ(mv.enemy_step, 5);
    EXPECT_EQ(mv.enemy_fast_step, 6);
    EXPECT_EQ(mv.enemy_base_mode, 3);
    EXPECT_FALSE(mv.extra_walls_on);
    EXPECT_FALSE(mv.fast_enemies);
    ExpectTable(mv.enemy_step_dx, mv.enemy_step_dy, kLength5, "enemy normal");
    ExpectTable(mv.enemy_fast_dx, mv.enemy_fast_dy, kLength6, "enemy fast");

    StepTable dx{}, dy{};
    sotilas::BuildAcidSteps(mv, dx, dy);
    EXPECT_EQ(mv.acid_step, 20);
    ExpectTable(dx, dy, kLength20, "acid");
}

}  // namespace
