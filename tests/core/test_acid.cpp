#include <gtest/gtest.h>

#include "hosti/acid.h"
#include "hosti/keys.h"
#include "hosti/kills.h"
#include "open_field.h"

namespace {

using hosti::VK_CONTROL;
using hosti::VK_RIGHT;
using testing_support::OpenField;

// The ant stands at (248,192), so every drop leaves it at (256,200).
constexpr int kSpitLeft = 256;
constexpr int kSpitTop = 200;

struct Step {
    int dx, dy;
};

// Ctrl held down, or tapped: down and up again before the next frame.
void Spit(OpenField& t, bool held) {
    t.p.KeyDown(VK_CONTROL);
    if (!held) t.p.KeyUp(VK_CONTROL);
}

// One frame of flight, as step 4 of the frame runs it.
void Fly(OpenField& t) {
    if (t.gs.acid_flying) hosti::AcidFlightStep(t.g);
}

TEST(AcidRange, EndsWhenTheWholePixelsOfTheDistanceReachNinety) {
    struct Case {
        int dx, dy;
        bool out;
    } const cases[] = {
        {89, 0, false},   {90, 0, true},   {-90, 0, true},
        {0, -89, false},  {63, 64, false},  // 89.8 pixels
        {64, 64, true},                     // 90.5 pixels
        {76, 48, false},                    // 89.89 pixels: the fraction does not count
        {-72, -54, true},                   // exactly 90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << "," << c.dy);
        OpenField t;
        t.gs.acid_start_x = 100;
        t.gs.acid_start_y = 150;
        t.f.luoti.Left = static_cast<std::int16_t>(100 + c.dx);
        t.f.luoti.Top = static_cast<std::int16_t>(150 + c.dy);
        EXPECT_EQ(hosti::AcidOutOfRange(t.g), c.out);
    }
}

TEST(AcidFlight, UnhinderedDropFliesFiveStepsAndEndsAtTheFifthPosition) {
    struct Case {
        int tag;
        int index;  // acid_dir: the tag minus 1, 16 for tag 1
        Step step;
    } const cases[] = {
        {13, 12, {0, -19}}, {1, 16, {19, 0}}, {2, 1, {18, 7}},    {3, 2, {14, 14}},
        {5, 4, {0, 19}},    {9, 8, {-19, 0}}, {14, 13, {7, -18}}, {16, 15, {18, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.tag);
        OpenField t;
        t.f.mies.Tag = c.tag;
        t.p.Press(VK_CONTROL);  // a tap: the drop is out, Ctrl is up again
        ASSERT_TRUE(t.gs.acid_flying);
        EXPECT_EQ(t.gs.acid_dir, c.index);
        EXPECT_EQ(t.f.luoti.Tag, c.tag);
        EXPECT_TRUE(t.f.luoti.Visible);
        EXPECT_EQ(t.f.luoti.Left, kSpitLeft);
        EXPECT_EQ(t.f.luoti.Top, kSpitTop);
        EXPECT_EQ(t.gs.acid_start_x, kSpitLeft);
        EXPECT_EQ(t.gs.acid_start_y, kSpitTop);

        for (int s = 1; s <= 5; ++s) {
            Fly(t);
            EXPECT_EQ(t.f.luoti.Left, kSpitLeft + s * c.step.dx) << "step " << s;
            EXPECT_EQ(t.f.luoti.Top, kSpitTop + s * c.step.dy) << "step " << s;
            EXPECT_EQ(t.gs.acid_flying, s < 5) << "step " << s;
        }
        EXPECT_FALSE(t.f.luoti.Visible);
    }
}

TEST(AcidFlight, DropSpatFacingOutOfTheFieldEndsOnItsFirstStep) {
    struct Case {
        int tag, left, top;
    } const cases[] = {
        {13, 248, 0},   // north from the top edge
        {9, 0, 192},    // west from the left edge
        {1, 494, 192},  // east with the ant's right side on the right edge
        {5, 248, 366},  // south with the ant's bottom on the bottom edge
        {11, 0, 0},     // north-west from the corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "direction " << c.tag << " at " << c.left << "," << c.top);
        OpenField t;
        t.f.mies.Tag = c.tag;
        t.f.mies.Left = static_cast<std::int16_t>(c.left);
        t.f.mies.Top = static_cast<std::int16_t>(c.top);
        t.p.Press(VK_CONTROL);
        Fly(t);
        EXPECT_FALSE(t.gs.acid_flying);
        EXPECT_FALSE(t.f.luoti.Visible);
    }
}

TEST(AcidFlight, HeldCtrlAtTheEdgeSpitsAFreshDropEveryFrame) {
    OpenField t;
    t.f.mies.Top = 0;
    t.p.KeyDown(VK_CONTROL);
    for (int frame = 1; frame <= 3; ++frame) {
        Fly(t);
        EXPECT_TRUE(t.gs.acid_flying) << "frame " << frame;
        EXPECT_EQ(t.f.luoti.Top, 8) << "frame " << frame;  // back at the ant
    }
}

TEST(AcidFlight, DropEndsAgainstAnObstacleAndKillsNothing) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "Ctrl held" : "Ctrl tapped");
        OpenField t;
        // The second position of a northbound drop (top 162) is the first inside the box.
        t.PlaceBox(t.f.este[1], 240, 140, 40, 30);
        t.PlaceEnemy(1, 248, 110);  // just behind the box, out of the drop's reach
        t.PlaceEnemy(2, 300, 190);  // beside the ant
        Spit(t, held);
        Fly(t);
        EXPECT_TRUE(t.gs.acid_flying);
        EXPECT_EQ(t.f.luoti.Top, 181);
        Fly(t);
        if (held) {
            EXPECT_TRUE(t.gs.acid_flying);
            EXPECT_EQ(t.f.luoti.Top, kSpitTop);  // the next drop is already out
        } else {
            EXPECT_FALSE(t.gs.acid_flying);
            EXPECT_EQ(t.f.luoti.Top, 162);
        }
        EXPECT_TRUE(t.Alive(1));
        EXPECT_TRUE(t.Alive(2));
        EXPECT_EQ(t.gs.kills, 0);
    }
}

TEST(AcidFlight, DropEndsOnTheEnemyItReachesAndKillsIt) {
    // The third position of a northbound drop is (256,143), 3 by 3.
    struct Case {
        const char* what;
        int enemy_left, enemy_top;
        bool hit;
    } const cases[] = {
        {"enemy across the path", 248, 135, true},
        {"enemy's left edge on the drop's right edge", 259, 135, true},
        {"enemy's bottom edge on the drop's top edge", 248, 124, true},
        {"one pixel to the right of the path", 260, 135, false},
    };
    for (bool held : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (held ? ", Ctrl held" : ", Ctrl tapped"));
            OpenField t;
            t.PlaceEnemy(4, c.enemy_left, c.enemy_top);
            Spit(t, held);
            Fly(t);
            Fly(t);
            EXPECT_TRUE(t.Alive(4));
            Fly(t);
            if (!c.hit) {
                EXPECT_TRUE(t.gs.acid_flying);
                EXPECT_TRUE(t.Alive(4));
                continue;
            }
            EXPECT_FALSE(t.Alive(4));
            EXPECT_EQ(t.gs.kills, 1);
            EXPECT_FALSE(t.f.enemy[4].Visible);
            EXPECT_EQ(t.f.enemy[4].Left, -22);
            EXPECT_EQ(t.gs.acid_flying, held);
            EXPECT_EQ(t.f.luoti.Visible, held);
        }
    }
}

// Which enemy dies when the drop stops at its second position (256,162), 3 by 3. A tapped
// drop kills the lowest-numbered enemy on the drop or on a poison marker (markers count hidden
// or not, wherever they stand); with Ctrl held only what the drop touches dies.
TEST(AcidFlight, WhoDiesWhenTheDropStops) {
    struct Case {
        const char* what;
        bool held;
        int on_drop, elsewhere;  // enemy slots
        bool on_marker;          // the other one stands on the hidden marker toxic02
        int dies;
    } const cases[] = {
        {"tapped, the other on a marker", false, 5, 2, true, 2},
        {"held, the other on a marker", true, 5, 2, true, 5},
        {"tapped, both on the drop", false, 7, 3, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenField t;
        t.PlaceBox(t.f.toxic0[2], 100, 300, 5, 5);
        t.PlaceEnemy(c.on_drop, 248, 154);
        if (c.on_marker) {
            t.PlaceEnemy(c.elsewhere, 90, 290);
        } else {
            t.PlaceEnemy(c.elsewhere, 250, 150);
        }
        Spit(t, c.held);
        Fly(t);
        Fly(t);
        EXPECT_EQ(t.gs.acid_flying, c.held);  // a held Ctrl has the next drop out at once
        for (int k : {c.on_drop, c.elsewhere})
            EXPECT_EQ(t.Alive(k), k != c.dies) << "enemy" << k;
        EXPECT_EQ(t.gs.kills, 1);
    }
}

TEST(AcidFlight, HeldCtrlSpitsTheNextDropInTheFrameTheLastOneEndsTheWayTheAntNowFaces) {
    OpenField t;
    t.p.KeyDown(VK_CONTROL);
    ASSERT_TRUE(t.gs.acid_flying);
    for (int s = 1; s <= 4; ++s)
        Fly(t);
    EXPECT_EQ(t.f.luoti.Top, kSpitTop - 4 * 19);

    // Turned while the drop flies: the drop keeps its way, the next one takes the new one.
    t.p.Press(VK_RIGHT);
    ASSERT_EQ(t.f.mies.Tag, 14);
    EXPECT_EQ(t.gs.acid_dir, 12);

    Fly(t);  // the fifth step ends the flight and the new drop is out in the same frame
    EXPECT_TRUE(t.gs.acid_flying);
    EXPECT_TRUE(t.f.luoti.Visible);
    EXPECT_EQ(t.f.luoti.Left, kSpitLeft);
    EXPECT_EQ(t.f.luoti.Top, kSpitTop);
    EXPECT_EQ(t.f.luoti.Tag, 14);
    EXPECT_EQ(t.gs.acid_dir, 13);

    Fly(t);  // it first moves in the next frame
    EXPECT_EQ(t.f.luoti.Left, kSpitLeft + 7);
    EXPECT_EQ(t.f.luoti.Top, kSpitTop - 18);

    // Ctrl up: this drop flies out its range and nothing follows it.
    t.p.KeyUp(VK_CONTROL);
    for (int s = 2; s <= 5; ++s)
        Fly(t);
    EXPECT_FALSE(t.gs.acid_flying);
    EXPECT_FALSE(t.f.luoti.Visible);
    EXPECT_EQ(t.f.luoti.Left, kSpitLeft + 5 * 7);
    EXPECT_EQ(t.f.luoti.Top, kSpitTop - 5 * 18);
}

TEST(AcidFlight, CtrlPressedWhileADropFliesDoesNotArmTheNextSpit) {
    OpenField t;
    t.p.Press(VK_CONTROL);
    Fly(t);
    t.p.KeyDown(VK_CONTROL);  // pressed again while the drop is out
    EXPECT_FALSE(t.gs.fire_held);
    for (int s = 2; s <= 5; ++s)
        Fly(t);
    EXPECT_FALSE(t.gs.acid_flying);  // no successor, though Ctrl is down

    // The key's auto-repeat after the drop has ended arms it and spits at once.
    t.p.KeyDown(VK_CONTROL);
    EXPECT_TRUE(t.gs.fire_held);
    EXPECT_TRUE(t.gs.acid_flying);
    EXPECT_EQ(t.f.luoti.Top, kSpitTop);
}

TEST(AcidFlight, DropLeavingOverTheTopLeftCornerDoesNotKillTheParkedBodiesAgain) {
    // Killed enemies are parked at (-22,-22); a drop that leaves the field over the corner ends
    // at (-6,-6) touching the parked enemy1, which must not count as a second kill.
    OpenField t;
    hosti::KillEnemy(t.g, t.PlaceEnemy(1, 300, 300));
    ASSERT_EQ(t.f.enemy[1].Left, -22);
    ASSERT_EQ(t.gs.kills, 1);
    t.f.mies.Left = 0;
    t.f.mies.Top = 0;
    t.f.mies.Tag = 11;  // north-west
    t.p.Press(VK_CONTROL);
    Fly(t);
    EXPECT_FALSE(t.gs.acid_flying);
    EXPECT_EQ(t.f.luoti.Left, -6);
    EXPECT_EQ(t.f.luoti.Top, -6);
    EXPECT_EQ(t.gs.kills, 1);
    EXPECT_TRUE(t.gs.enemy_dead[1]);
    EXPECT_EQ(t.f.enemy[1].Left, -22);
}

TEST(AcidFlight, AntHiddenInATunnelSpitsFromWhereItStands) {
    OpenField t;
    t.f.mies.Visible = false;
    t.f.mies.Tag = 9;
    hosti::SpitAcid(t.g);
    EXPECT_TRUE(t.gs.acid_flying);
    EXPECT_TRUE(t.f.luoti.Visible);
    EXPECT_EQ(t.f.luoti.Left, kSpitLeft);
    EXPECT_EQ(t.f.luoti.Top, kSpitTop);
    EXPECT_EQ(t.gs.acid_dir, 8);
}

}  // namespace
