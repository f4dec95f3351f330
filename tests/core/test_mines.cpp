/*
 * Plays the life of a mine step by step on a prepared field. DropMine takes a free slot,
 * TriggerMines swaps a touched mine for a marker and a cloud with the same slot number,
 * PoisonMarkerStep kills through the marker, and ticks of laajene change the cloud's picture. The
 * mine counts, kills and cloud_step in gs carry over from call to call, so the tests build a new
 * field for each case. Within a test the order matters: a mine must be laid before it can be
 * triggered, and triggered before its marker can kill.
 */
#include <gtest/gtest.h>

#include "hosti/keys.h"
#include "hosti/levels.h"
#include "hosti/mines.h"
#include "open_field.h"

namespace {

using hosti::VK_SHIFT;
using testing_support::OpenField;
using testing_support::Program;

int VisibleMines(const hosti::TForce& f) {
    int n = 0;
    // Slots are numbered from 1 to 3, so index 0 is left out of the count.
    for (int k = 1; k <= 3; ++k)
        n += f.pullo[k].Visible ? 1 : 0;
    return n;
}

// The store picture a cloud shows, by its number in tox1..tox9; 0 for any other picture.
int CloudPicture(const OpenField& t, int cloud) {
    for (int k = 1; k <= 9; ++k) {
        // Pictures are matched by pointer, so a cleared picture gives 0 just as a foreign one
        // does.
        if (t.f.toxic[cloud].picture == t.g.sotakuva.tox[k]->picture) return k;
    }
    return 0;
}

// A mine laid by the ant standing at (left - 10, top - 10), set off by an enemy touching it.
void SetOff(OpenField& t, int enemy, int left, int top) {
    // DropMine lays the mine 10 right of and 10 below the ant's corner, so for left = 200 the ant
    // goes to 190 and the mine lands at 200.
    t.f.mies.Left = static_cast<std::int16_t>(left - 10);
    t.f.mies.Top = static_cast<std::int16_t>(top - 10);
    hosti::DropMine(t.g);
    // An enemy is 19 wide, so starting 5 before the mine it covers both the mine and the marker to
    // come. It is still alive on return, because killing is left to PoisonMarkerStep.
    t.PlaceEnemy(enemy, left - 5, top - 5);
    hosti::TriggerMines(t.g);
}

TEST(DropMine, LaysTheFirstFreeMineUnderTheAntAndCountsItDown) {
    OpenField t;
    t.p.Press(VK_SHIFT);
    ASSERT_TRUE(t.f.pullo[1].Visible);
    // The ant starts at (248,192), and the mine's offset of 10 gives (258,202).
    EXPECT_EQ(t.f.pullo[1].Left, 258);
    EXPECT_EQ(t.f.pullo[1].Top, 202);
    EXPECT_EQ(t.gs.mines_dropped, 1);
    EXPECT_EQ(t.gs.mines_left, 2);
    EXPECT_EQ(t.f.pullot.Caption, "x 2");

    t.f.mies.Left = 100;
    t.p.Press(VK_SHIFT);
    EXPECT_TRUE(t.f.pullo[2].Visible);
    EXPECT_EQ(t.f.pullo[2].Left, 110);
    EXPECT_EQ(t.f.pullot.Caption, "x 1");
}

TEST(DropMine, LaysNothingWhileTheAntTouchesAnyHole) {
    for (int hole = 1; hole <= 4; ++hole) {
        SCOPED_TRACE(testing::Message() << "hole " << hole);
        OpenField t;
        // Only the hole's corner touches the ant's corner.
        t.f.kolo[hole].Left = static_cast<std::int16_t>(t.f.mies.Left + 18);
        t.f.kolo[hole].Top = static_cast<std::int16_t>(t.f.mies.Top + 18);
        t.p.Press(VK_SHIFT);
        EXPECT_EQ(VisibleMines(t.f), 0);
        EXPECT_EQ(t.gs.mines_dropped, 0);
        EXPECT_EQ(t.gs.mines_left, 3);
        EXPECT_EQ(t.f.pullot.Caption, "x 3");
    }
}

TEST(DropMine, LevelFourAllowsNone) {
    Program p;
    p.gs().level = 4;
    // The level and mode are set first, so that StartLevel4 runs with them in place.
    p.gs().enemy_base_mode = 1;
    hosti::StartLevel4(p.g());
    ASSERT_EQ(p.f().pullot.Caption, "x 0");
    p.Press(VK_SHIFT);
    EXPECT_EQ(VisibleMines(p.f()), 0);
    EXPECT_EQ(p.gs().mines_dropped, 0);
    EXPECT_EQ(p.gs().mines_left, 0);
    EXPECT_EQ(p.f().pullot.Caption, "x 0");
}

TEST(DropMine, NeverAFourth) {
    for (bool set_off : {false, true}) {
        SCOPED_TRACE(set_off ? "first three gone off" : "first three still lying");
        OpenField t;
        // Row 0 is a filler that lets k serve as both the row and the mine's slot.
        const int spots[4][2] = {{0, 0}, {60, 60}, {200, 60}, {340, 60}};
        for (int k = 1; k <= 3; ++k) {
            t.f.mies.Left = static_cast<std::int16_t>(spots[k][0]);
            t.f.mies.Top = static_cast<std::int16_t>(spots[k][1]);
            t.p.Press(VK_SHIFT);
            if (set_off) t.PlaceEnemy(k, spots[k][0] + 10, spots[k][1] + 10);
        }
        // A single call has to set off all three mines in the second round; in the first round no
        // enemy was placed, so they stay.
        hosti::TriggerMines(t.g);
        ASSERT_EQ(t.gs.mines_dropped, 3);

        t.f.mies.Left = 200;
        t.f.mies.Top = 300;
        t.p.Press(VK_SHIFT);
        EXPECT_EQ(t.gs.mines_dropped, 3);
        EXPECT_EQ(t.gs.mines_left, 0);
        EXPECT_EQ(t.f.pullot.Caption, "x 0");
        for (int k = 1; k <= 3; ++k) {
            // A fourth mine would lie at Top 300 + 10 = 310, so this shows that no earlier mine
            // was moved there.
            EXPECT_NE(t.f.pullo[k].Top, 310) << "mine " << k;
            EXPECT_EQ(t.f.pullo[k].Visible, !set_off) << "mine " << k;
            EXPECT_EQ(t.f.toxic[k].Visible, set_off) << "cloud " << k;
        }
    }
}

TEST(DropMine, NoFreeSlotLaysNothingEvenBelowTheLevelsAllowance) {
    // A slot is busy while its mine or its cloud is up.
    OpenField t;
    // Raising the allowance above three leaves the busy slots as the one reason to refuse.
    t.gs.mines_max = 5;
    t.f.pullo[1].Visible = true;
    t.f.toxic[2].Visible = true;
    t.f.pullo[3].Visible = true;
    hosti::DropMine(t.g);
    EXPECT_EQ(t.gs.mines_dropped, 0);
    EXPECT_EQ(t.f.pullot.Caption, "x 3");
}

TEST(TriggerMines, EnemyOnTheMinePutsMarkerAndCloudAroundIt) {
    OpenField t;
    t.f.mies.Left = 190;
    t.f.mies.Top = 90;
    hosti::DropMine(t.g);  // mine at (200,100)
    hosti::TriggerMines(t.g);
    EXPECT_TRUE(t.f.pullo[1].Visible);  // nobody touches it yet; the ant does not count
    EXPECT_FALSE(t.f.laajene.Enabled);

    t.PlaceEnemy(6, 185, 81);  // bottom edge on the mine's top edge
    hosti::TriggerMines(t.g);
    EXPECT_FALSE(t.f.pullo[1].Visible);
    EXPECT_TRUE(t.f.toxic0[1].Visible);
    // The marker starts 2 before the mine's corner, and the cloud 16 before it, so the cloud's 32
    // pixels are centred on x = 200.
    EXPECT_EQ(t.f.toxic0[1].Left, 198);
    EXPECT_EQ(t.f.toxic0[1].Top, 98);
    EXPECT_TRUE(t.f.toxic[1].Visible);
    EXPECT_EQ(t.f.toxic[1].Left, 184);
    EXPECT_EQ(t.f.toxic[1].Top, 84);
    EXPECT_EQ(t.f.toxic[1].Width, 32);
    // The Tag tells the timer which cloud slot to animate.
    EXPECT_EQ(t.f.laajene.Tag, 1);
    EXPECT_TRUE(t.f.laajene.Enabled);
}

TEST(TriggerMines, OnlyAnEnemyOnTheMarkerDiesInTheFrameTheMineGoesOff) {
    // The mine lies at (200,100), 6 by 6; its marker will be (198,98), 5 by 5.
    struct Case {
        const char* what;
        int left, top;
        bool dies;
    } const cases[] = {
        {"touching the mine's right edge", 206, 95, false},
        {"touching the mine's bottom edge", 195, 106, false},
        {"touching the mine's left edge", 181, 95, true},
        {"touching the mine's top edge", 195, 81, true},
        {"standing on mine and marker", 192, 92, true},
    };
    // The marker spans 198 to 203 across. An enemy at 206 touches the mine's right edge, 200 + 6,
    // but misses the marker; one at 181 reaches 200 and so lies on it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenField t;
        t.f.mies.Left = 190;
        t.f.mies.Top = 90;
        hosti::DropMine(t.g);
        t.PlaceEnemy(3, c.left, c.top);
        // Steps 11 and 12 of one frame.
        hosti::TriggerMines(t.g);
        hosti::PoisonMarkerStep(t.g);
        EXPECT_FALSE(t.f.pullo[1].Visible);
        EXPECT_EQ(t.Alive(3), !c.dies);
        EXPECT_EQ(t.gs.kills, c.dies ? 1 : 0);
    }
}

TEST(PoisonMarkerStep, TwoEnemiesOnOneMarkerDieOnSuccessiveFrames) {
    OpenField t;
    SetOff(t, 8, 200, 100);
    t.PlaceEnemy(4, 190, 90);
    t.PlaceEnemy(8, 195, 95);
    // One call kills at most one enemy here, the lower number first, so enemy 8 has to wait for
    // the next call.
    hosti::PoisonMarkerStep(t.g);
    EXPECT_FALSE(t.Alive(4));
    EXPECT_TRUE(t.Alive(8));
    hosti::PoisonMarkerStep(t.g);
    EXPECT_FALSE(t.Alive(8));
    EXPECT_EQ(t.gs.kills, 2);
}

TEST(PoisonMarkerStep, KillsOnlyWhileTheGameIsOn) {
    OpenField t;
    SetOff(t, 2, 200, 100);
    t.gs.game_on = false;  // the player has died: enemies walking past live on
    hosti::PoisonMarkerStep(t.g);
    EXPECT_TRUE(t.Alive(2));
    t.gs.game_on = true;
    // The marker outlasts the step that killed nobody, so no second trigger is needed.
    hosti::PoisonMarkerStep(t.g);
    EXPECT_FALSE(t.Alive(2));
}

TEST(PoisonMarkerStep, MarkerWithAnEnemyKillsTheLowestNumberedOnDropOrMarker) {
    // enemy9 stands on the marker, enemy1 only on the (hidden, resting) acid drop.
    OpenField t;
    SetOff(t, 9, 200, 100);
    t.f.luoti.Left = 400;
    t.f.luoti.Top = 300;
    t.PlaceEnemy(1, 395, 295);
    // Enemy 9 on the marker starts the kill, but the victim is then sought from the lowest number
    // up, on the drop as well as the marker, so enemy 1 dies in its place.
    hosti::PoisonMarkerStep(t.g);
    EXPECT_FALSE(t.Alive(1));
    EXPECT_TRUE(t.Alive(9));
}

TEST(laajeneTimer, FirstCloudOfALevelPuffsInSevenTicks) {
    OpenField t;
    ASSERT_EQ(t.gs.cloud_step, 0);
    // With the picture cleared, a null after the first tick proves that the tick set none.
    t.f.toxic[1].ClearPicture();
    SetOff(t, 1, 200, 100);
    // Picture 6 is skipped: the last tick shows 6 plus the slot number, which is 7 for slot 1.
    const int expected[] = {0, 1, 2, 3, 4, 5, 7};
    for (int tick = 0; tick < 7; ++tick) {
        ASSERT_TRUE(t.f.laajene.Enabled) << "tick " << tick + 1;
        t.p.Tick(t.f.laajene);
        if (tick == 0) {
            EXPECT_EQ(t.f.toxic[1].picture, nullptr) << "the first tick gives none";
        }
        EXPECT_EQ(CloudPicture(t, 1), expected[tick]) << "tick " << tick + 1;
    }
    EXPECT_FALSE(t.f.laajene.Enabled);
    // The phase ends at 1 and not 0, so the next cloud has no empty first tick and needs six ticks
    // instead of seven.
    EXPECT_EQ(t.gs.cloud_step, 1);
}

TEST(laajeneTimer, LaterCloudPuffsInSixTicksToItsOwnFinalPicture) {
    for (int second : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "second cloud in slot " << second);
        OpenField t;
        SetOff(t, 1, 200, 100);
        for (int tick = 0; tick < 7; ++tick)
            t.p.Tick(t.f.laajene);
        ASSERT_FALSE(t.f.laajene.Enabled);
        if (second == 3) {
            // Slot 2 stays busy with a mine nobody touches, so the next one goes to slot 3.
            t.f.mies.Left = 20;
            t.f.mies.Top = 20;
            // This mine lies at (30,30), far from both enemies. Slot 1 is still held by its cloud,
            // so the mine takes slot 2.
            hosti::DropMine(t.g);
        }

        SetOff(t, 2, 300, 200);
        ASSERT_EQ(t.f.laajene.Tag, second);
        // The final picture is 8 for slot 2 and 9 for slot 3.
        const int expected[] = {1, 2, 3, 4, 5, 6 + second};
        for (int tick = 0; tick < 6; ++tick) {
            ASSERT_TRUE(t.f.laajene.Enabled) << "tick " << tick + 1;
            t.p.Tick(t.f.laajene);
            EXPECT_EQ(CloudPicture(t, second), expected[tick]) << "tick " << tick + 1;
        }
        EXPECT_FALSE(t.f.laajene.Enabled);
        EXPECT_EQ(CloudPicture(t, 1), 7);
    }
}

TEST(laajeneTimer, SecondMineTakesTheTimerOverAndCarriesOnTheSharedPhase) {
    OpenField t;
    SetOff(t, 1, 200, 100);
    for (int tick = 0; tick < 3; ++tick)
        t.p.Tick(t.f.laajene);
    ASSERT_EQ(CloudPicture(t, 1), 2);
    // Three ticks moved the phase from 0 to 3 while the cloud reached picture 2, the first tick
    // having shown nothing.
    ASSERT_EQ(t.gs.cloud_step, 3);

    SetOff(t, 2, 300, 200);
    ASSERT_EQ(t.f.laajene.Tag, 2);
    // The second cloud starts at picture 3 because cloud_step is not reset, and it ends on 6 + 2 =
    // 8. The first cloud stays at picture 2, since the timer's Tag no longer points to it.
    const int expected[] = {3, 4, 5, 8};
    for (int tick = 0; tick < 4; ++tick) {
        ASSERT_TRUE(t.f.laajene.Enabled) << "tick " << tick + 1;
        t.p.Tick(t.f.laajene);
        EXPECT_EQ(CloudPicture(t, 2), expected[tick]) << "tick " << tick + 1;
        EXPECT_EQ(CloudPicture(t, 1), 2) << "tick " << tick + 1;
    }
    EXPECT_FALSE(t.f.laajene.Enabled);
}

TEST(laajeneTimer, TagOutsideTheThreeCloudsDoesNothing) {
    // 0 and 4 lie just outside the valid slots 1 to 3.
    for (int tag : {0, 4, -1}) {
        SCOPED_TRACE(testing::Message() << "tag " << tag);
        OpenField t;
        // A phase in mid-run would show either a reset or an advance.
        t.gs.cloud_step = 2;
        t.f.laajene.Tag = tag;
        t.f.laajene.Enabled = true;
        t.p.Tick(t.f.laajene);
        EXPECT_EQ(t.gs.cloud_step, 2);
        // The timer is left running as well, since it is the last picture of a cloud that stops
        // it.
        EXPECT_TRUE(t.f.laajene.Enabled);
    }
}

}  // namespace
