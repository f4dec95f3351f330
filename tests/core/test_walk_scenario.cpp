// A walk on level 1, frame by frame on the fake clock: the player holds Up from the start and
// the ant walks north into the twig, then turns and slides along it.

#include <gtest/gtest.h>

#include "hosti/keys.h"
#include "program_fixture.h"

namespace {

using testing_support::Program;

TEST(WalkScenario, UpWalksIntoTheTwigAndATurnSlidesAlongIt) {
    Program p;
    p.Click(p.f().NewGame1);
    hosti::TForce& f = p.f();
    // No enemy comes out of a hole, so nothing but the layout meets the ant.
    p.gs().enemies_total = 0;
    ASSERT_EQ(f.mies.Left, 248);
    ASSERT_EQ(f.mies.Top, 352);

    // North, 5 pixels a frame, until the twig's box este4 (bottom edge at 296 + 17 = 313)
    // stops the ant with its top at 317: the next step would touch it.
    p.KeyDown(hosti::VK_UP);
    for (int top = 347; top >= 317; top -= 5) {
        p.Frame();
        EXPECT_EQ(f.mies.Left, 248);
        EXPECT_EQ(f.mies.Top, top);
    }
    // Facing straight north the ant has no way to slide: it stays.
    p.Frames(3);
    EXPECT_EQ(f.mies.Left, 248);
    EXPECT_EQ(f.mies.Top, 317);

    // One turn to north-north-east, Up still held: the blocked step slides the ant east along
    // the twig, 3 pixels a step, until the diagonal step clears the twig's right end (273).
    p.KeyDown(hosti::VK_RIGHT);
    p.KeyUp(hosti::VK_RIGHT);
    ASSERT_EQ(f.mies.Tag, 14);
    for (int left = 251; left <= 272; left += 3) {
        p.Frame();
        EXPECT_EQ(f.mies.Left, left);
        EXPECT_EQ(f.mies.Top, 317);
    }
    p.Frame();
    EXPECT_EQ(f.mies.Left, 274);
    EXPECT_EQ(f.mies.Top, 312);

    // Letting go of Up stops it where it is.
    p.KeyUp(hosti::VK_UP);
    p.Frames(2);
    EXPECT_EQ(f.mies.Left, 274);
    EXPECT_EQ(f.mies.Top, 312);
}

}  // namespace
