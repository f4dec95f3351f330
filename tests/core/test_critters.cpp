#include <gtest/gtest.h>

#include "hosti/critters.h"
#include "open_field.h"

namespace {

using testing_support::OpenField;

// The bee as a kill sends it up: at the bottom edge, flying.
void LaunchAt(OpenField& t, int left) {
    t.f.bee1.Left = static_cast<std::int16_t>(left);
    t.f.bee1.Top = t.f.ClientHeight;
    t.f.bee1.Visible = true;
    t.gs.bee_flying = true;
}

// Runs the bee's frame step until the flight is over; returns the number of frames flown.
int FlyOut(OpenField& t) {
    int frames = 0;
    while (t.gs.bee_flying && frames < 100) {
        hosti::BeeStep(t.g);
        ++frames;
    }
    return frames;
}

TEST(BeeStep, RisesSevenAFrameAndParksBelowTheFieldOnceOutAtTheTop) {
    OpenField t;
    LaunchAt(t, 100);
    hosti::BeeStep(t.g);
    EXPECT_EQ(t.f.bee1.Top, 377);
    hosti::BeeStep(t.g);
    EXPECT_EQ(t.f.bee1.Top, 370);

    // 384 - 7n + 21 < 0 first holds at n = 58.
    EXPECT_EQ(FlyOut(t), 56);
    EXPECT_FALSE(t.gs.bee_flying);
    EXPECT_FALSE(t.f.bee1.Visible);
    EXPECT_EQ(t.f.bee1.Top, 384);

    hosti::BeeStep(t.g);  // a parked bee stays put
    EXPECT_EQ(t.f.bee1.Top, 384);
}

TEST(BeeDropsSugar, WhereTheFlightLeavesTheSugar) {
    struct Case {
        const char* what;
        int bee_left;
        bool obstacle;
        int sugar_left, sugar_top;  // where the sugar rests after the flight
    } const cases[] = {
        {"open ground: top 279, the 15th frame", 100, false, 100, 279},
        {"right side just inside the field", 483, false, 483, 279},
        {"right side past the field (left 484): none", 484, false, -200, -1},
        {"over an obstacle: the first clear position above it", 100, true, 100, 223},
        {"left 0: the sugar rises with the bee to the last position inside", 0, false, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenField t;
        const std::int16_t sugar_top_before = t.f.sokeri.Top;
        // Covers the bee's positions from top 279 to 230 (the bee is 21 high).
        if (c.obstacle) t.PlaceBox(t.f.este[2], 90, 250, 50, 40);
        LaunchAt(t, c.bee_left);
        FlyOut(t);
        EXPECT_EQ(t.f.sokeri.Left, c.sugar_left);
        if (c.sugar_left != -200) {
            EXPECT_EQ(t.f.sokeri.Top, c.sugar_top);
        } else {
            EXPECT_EQ(t.f.sokeri.Top, sugar_top_before);
        }
    }
}

// The first lump falls on the fifteenth frame, at the bee's top 279, and stays there; at left 0
// it counts as still in the air and goes on rising with the bee, and a lump eaten at once is
// replaced by the next frame's.
TEST(BeeDropsSugar, TheFrameAfterTheFirstDrop) {
    struct Case {
        const char* what;
        int bee_left;
        bool eaten;
        int sugar_top;  // one frame after the first drop
    } const cases[] = {
        {"on the field it stays where it fell", 100, false, 279},
        {"at left 0 it follows the bee", 0, false, 272},
        {"eaten, it is replaced on the same flight", 100, true, 272},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenField t;
        LaunchAt(t, c.bee_left);
        for (int frame = 1; frame <= 14; ++frame) {
            hosti::BeeStep(t.g);
            ASSERT_EQ(t.f.sokeri.Left, -200) << "frame " << frame;
        }
        hosti::BeeStep(t.g);
        EXPECT_EQ(t.f.bee1.Top, 279);
        EXPECT_EQ(t.f.sokeri.Left, c.bee_left);
        EXPECT_EQ(t.f.sokeri.Top, 279);
        if (c.eaten) hosti::EatSugar(t.g);
        hosti::BeeStep(t.g);
        EXPECT_EQ(t.f.sokeri.Left, c.bee_left);
        EXPECT_EQ(t.f.sokeri.Top, c.sugar_top);
    }
}

TEST(EatSugar, AddsTwentyFiveWithNoCapAlsoAfterDeathAndInATunnel) {
    OpenField t;
    t.f.kesto.Width = 110;  // full bar
    t.f.Shape1.Width = 110;

    t.f.sokeri.Left = 300;  // away from the ant: nothing
    t.f.sokeri.Top = 300;
    hosti::SugarStep(t.g);
    EXPECT_EQ(t.f.kesto.Width, 110);

    t.f.sokeri.Left = t.f.mies.Left + 18;  // edge to edge with the ant
    t.f.sokeri.Top = t.f.mies.Top;
    hosti::SugarStep(t.g);
    EXPECT_EQ(t.f.kesto.Width, 135);
    EXPECT_EQ(t.f.sokeri.Left, -200);

    // Dead and hidden: neither is looked at.
    t.gs.game_on = false;
    t.f.mies.Visible = false;
    t.f.sokeri.Left = t.f.mies.Left;
    t.f.sokeri.Top = t.f.mies.Top;
    hosti::SugarStep(t.g);
    EXPECT_EQ(t.f.kesto.Width, 160);
    EXPECT_EQ(t.f.sokeri.Left, -200);
    EXPECT_EQ(t.f.Shape1.Width, 110);
}

// The store picture the beetle shows, by its number in koppis1..koppis3; 0 for another one.
int BeetlePicture(const OpenField& t) {
    for (int k = 1; k <= 3; ++k) {
        if (t.f.koppis.picture == t.g.sotakuva.koppis[k]->picture) return k;
    }
    return 0;
}

// The beetle as a death in level 1 brings it in.
void BringInBeetle(OpenField& t, std::uint8_t phase) {
    t.f.koppis.Top = static_cast<std::int16_t>(t.f.ClientHeight + 20);
    t.f.koppis.Left = static_cast<std::int16_t>(t.f.ClientWidth - 70);
    t.f.koppis.Visible = true;
    t.f.kuoriain.Enabled = true;
    t.gs.beetle_frame = phase;
}

TEST(kuoriainTimer, BeetleLeavesTheTopEdgeAfterEightyEightTicks) {
    OpenField t;
    BringInBeetle(t, 1);
    int ticks = 0;
    while (t.f.kuoriain.Enabled && ticks < 200) {
        t.p.Tick(t.f.kuoriain);
        ++ticks;
        if (ticks == 87) {
            EXPECT_EQ(t.f.koppis.Top, -31);  // its bottom row still on the field
            EXPECT_TRUE(t.f.koppis.Visible);
        }
    }
    EXPECT_EQ(ticks, 88);
    EXPECT_EQ(t.f.koppis.Top, -36);
    EXPECT_FALSE(t.f.koppis.Visible);
    EXPECT_EQ(t.f.koppis.Left, 442);
}

TEST(kuoriainTimer, PictureCycle) {
    struct Case {
        std::uint8_t phase;
        int pictures[9];
    } const cases[] = {
        {1, {1, 2, 1, 3, 1, 2, 1, 3, 1}},
        {0, {0, 1, 2, 1, 3, 1, 2, 1, 3}},  // right after a level reset: first tick shows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << int{c.phase});
        OpenField t;
        t.f.koppis.ClearPicture();
        BringInBeetle(t, c.phase);
        for (int tick = 0; tick < 9; ++tick) {
            t.p.Tick(t.f.kuoriain);
            EXPECT_EQ(BeetlePicture(t), c.pictures[tick]) << "tick " << tick + 1;
            EXPECT_EQ(t.f.koppis.Top, 404 - 5 * (tick + 1)) << "tick " << tick + 1;
        }
    }
}

}  // namespace
