// The keyboard: what each key does in each state of the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_level.h"
#include "hosti/keys.h"
#include "hosti/kills.h"
#include "hosti/levels.h"
#include "hosti/menus.h"
#include "program_fixture.h"
#include "state_snapshot.h"

namespace {

using hosti::VK_CONTROL;
using hosti::VK_DOWN;
using hosti::VK_LEFT;
using hosti::VK_RIGHT;
using hosti::VK_SHIFT;
using hosti::VK_SPACE;
using hosti::VK_UP;
using testing_support::Program;
using testing_support::Snapshot;

constexpr int kAllKeys[] = {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_CONTROL, VK_SHIFT, 65};

void ExpectLevelBuilt(Program& p, int level) {
    EXPECT_EQ(p.gs().level, level);
    EXPECT_TRUE(p.gs().game_on);
    EXPECT_EQ(p.gs().enemy_base_mode, 1);
    EXPECT_TRUE(p.f().mies.Visible);
    // Where the level's own builder puts the player and the first hole: enough to tell the
    // levels apart.
    const testing_support::BuiltLevel built = testing_support::Built(level);
    EXPECT_EQ(p.f().mies.Left, built.start_left);
    EXPECT_EQ(p.f().mies.Top, built.start_top);
    EXPECT_EQ(p.f().kolo[1].Left, built.holes[1].left);
    EXPECT_EQ(p.f().kolo[1].Top, built.holes[1].top);
    EXPECT_EQ(p.gs().enemies_spawned, 0);
}

TEST(Keys, NothingHappensOnTheTitleScreen) {
    Program p;
    const Snapshot before(p.g(), true);
    for (int key : kAllKeys)
        p.KeyDown(key);
    for (int key : kAllKeys)
        p.KeyUp(key);
    EXPECT_EQ(before.Diff(Snapshot(p.g(), true)), std::vector<std::string>{});
}

TEST(Keys, SpaceAfterADeathReplaysTheSameLevel) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Program p;
        p.gs().health = 135;
        hosti::StartLevel(p.g(), level);
        p.gs().level = static_cast<std::uint8_t>(level);
        p.KeyDown(VK_UP);
        p.Frames(4);
        hosti::KillPlayer(p.g());
        ASSERT_FALSE(p.gs().game_on);
        p.gs().enemy_base_mode = 3;
        p.f().kesto.Width = 0;

        p.Press(VK_SPACE);

        ExpectLevelBuilt(p, level);
        // A replay starts with the health the level had been given.
        EXPECT_EQ(p.gs().health, 135);
        EXPECT_EQ(p.f().kesto.Width, 135);
        EXPECT_FALSE(p.f().gameover.Visible);
    }
}

TEST(Keys, OnlySpaceActsAfterADeath) {
    Program p;
    hosti::Level31Click(p.g());
    hosti::KillPlayer(p.g());
    const Snapshot dead(p.g(), true);
    for (int key : kAllKeys) {
        if (key != VK_SPACE) p.KeyDown(key);
    }
    EXPECT_EQ(dead.Diff(Snapshot(p.g(), true)), std::vector<std::string>{});
}

TEST(Keys, SpaceStartsTheNextLevelOnlyWhenTheLevelIsOver) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Program p;
        hosti::StartLevel(p.g(), level);
        hosti::GameState& gs = p.gs();

        // Every enemy out but one: a hole may still let an enemy out.
        gs.enemies_spawned = static_cast<std::int16_t>(gs.enemies_total - 1);
        p.Press(VK_SPACE);
        EXPECT_EQ(gs.level, level);
        // All out, but one still alive.
        gs.enemies_spawned = gs.enemies_total;
        gs.enemy_dead[3] = false;
        p.Press(VK_SPACE);
        EXPECT_EQ(gs.level, level);
        // All out and dead: the level is won.
        gs.enemy_dead[3] = true;
        gs.enemy_base_mode = 3;
        p.Press(VK_SPACE);
        if (level < 5) {
            ExpectLevelBuilt(p, level + 1);
        } else {
            EXPECT_EQ(gs.level, 6);
            EXPECT_EQ(gs.enemy_base_mode, 1);
            EXPECT_FALSE(gs.game_on);
            EXPECT_TRUE(p.f().l_nimi.Visible);
        }
    }
}

TEST(Keys, ReleasingUpOrDownStopsTheAnt) {
    Program p;
    hosti::StartLevel1(p.g());
    hosti::GameState& gs = p.gs();

    p.KeyDown(VK_UP);
    EXPECT_TRUE(gs.moving_forward);
    EXPECT_FALSE(gs.moving_backward);
    // Down while Up is held walks backward, Up again (its auto-repeat) forward.
    p.KeyDown(VK_DOWN);
    EXPECT_FALSE(gs.moving_forward);
    EXPECT_TRUE(gs.moving_backward);
    p.KeyDown(VK_UP);
    EXPECT_TRUE(gs.moving_forward);
    EXPECT_FALSE(gs.moving_backward);
    // Releasing Down while Up is still held stops the ant all the same ...
    p.KeyUp(VK_DOWN);
    EXPECT_FALSE(gs.moving_forward);
    EXPECT_FALSE(gs.moving_backward);
    const int top = p.f().mies.Top;
    p.Frame();
    EXPECT_EQ(p.f().mies.Top, top);
    // ... until Up's next auto-repeat.
    p.KeyDown(VK_UP);
    EXPECT_TRUE(gs.moving_forward);
    p.KeyUp(VK_UP);
    EXPECT_FALSE(gs.moving_forward);
}

TEST(Keys, HeldTurnKeysTurnOnceAndThenByTheirTimer) {
    struct Case {
        int key;
        ui::Timer hosti::TForce::*timer;
        int after_press, after_tick;
    };
    const Case cases[] = {
        {VK_LEFT, &hosti::TForce::sotilas_vasen, 12, 11},
        {VK_RIGHT, &hosti::TForce::sotilas_oikea, 14, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        Program p;
        hosti::StartLevel1(p.g());
        ui::Timer& timer = p.f().*c.timer;
        p.KeyDown(c.key);
        EXPECT_EQ(p.f().mies.Tag, c.after_press);
        EXPECT_TRUE(timer.Enabled);
        // The window system's auto-repeat is ignored while the timer runs.
        p.KeyDown(c.key);
        p.KeyDown(c.key);
        EXPECT_EQ(p.f().mies.Tag, c.after_press);
        p.Tick(timer);
        EXPECT_EQ(p.f().mies.Tag, c.after_tick);
        p.KeyUp(c.key);
        EXPECT_FALSE(timer.Enabled);
        p.Tick(timer);
        EXPECT_EQ(p.f().mies.Tag, c.after_tick);
        // A tick that is still on its way after a death turns nothing.
        p.gs().game_on = false;
        timer.OnTimer();
        EXPECT_EQ(p.f().mies.Tag, c.after_tick);
    }
}

TEST(Keys, CtrlSpitsWhileHeldAndOnlyWhenNoDropFlies) {
    Program p;
    hosti::StartLevel1(p.g());
    hosti::GameState& gs = p.gs();
    hosti::TForce& f = p.f();

    p.KeyDown(VK_CONTROL);
    EXPECT_TRUE(gs.fire_held);
    EXPECT_TRUE(gs.acid_flying);
    EXPECT_EQ(f.luoti.Left, f.mies.Left + 8);
    EXPECT_EQ(f.luoti.Top, f.mies.Top + 8);

    // Released and pressed again while the drop flies: not armed.
    p.KeyUp(VK_CONTROL);
    EXPECT_FALSE(gs.fire_held);
    p.KeyDown(VK_CONTROL);
    EXPECT_FALSE(gs.fire_held);
    gs.acid_flying = false;  // the drop ends
    f.luoti.Visible = false;
    p.KeyDown(VK_LEFT);
    EXPECT_FALSE(gs.acid_flying);

    // Held with no drop in flight: any key-down spits again once the drop has ended.
    p.KeyDown(VK_CONTROL);
    EXPECT_TRUE(gs.fire_held);
    EXPECT_TRUE(gs.acid_flying);
    gs.acid_flying = false;
    f.mies.Left = 300;
    p.KeyDown(VK_UP);
    EXPECT_TRUE(gs.acid_flying);
    EXPECT_EQ(f.luoti.Left, 308);
}

TEST(Keys, ShiftDropsAMineButNotOnAHole) {
    Program p;
    hosti::StartLevel1(p.g());
    hosti::TForce& f = p.f();
    p.Press(VK_SHIFT);
    EXPECT_TRUE(f.pullo[1].Visible);
    EXPECT_EQ(f.pullo[1].Left, f.mies.Left + 10);
    EXPECT_EQ(f.pullo[1].Top, f.mies.Top + 10);
    EXPECT_EQ(f.pullot.Caption, "x 2");

    f.mies.Left = f.kolo[2].Left;
    f.mies.Top = f.kolo[2].Top;
    p.Press(VK_SHIFT);
    EXPECT_FALSE(f.pullo[2].Visible);
    EXPECT_EQ(p.gs().mines_left, 2);
    EXPECT_EQ(f.pullot.Caption, "x 2");
}

}  // namespace
