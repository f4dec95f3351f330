// The real game played with a controller through the shell: SDL's virtual joystick, the
// shell's one place for held keys, the game's own key handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <string>
#include <vector>

#include "hosti/kills.h"
#include "tests/core/program_fixture.h"
#include "tests/gui/virtual_pad.h"
#include "tests/gui/wait_for.h"
#include "ui/qt/gamepad.h"
#include "ui/qt/shell.h"

namespace {

using testing_support::WaitFor;

using testing_support::VirtualPad;

class ControllerPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        shell.AddMainWindow(program.f());
        QMainWindow* w = shell.mainWindow();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(WaitFor([w] { return QApplication::activeWindow() == w; }));
        ASSERT_NE(shell.gamepad(), nullptr);
        ASSERT_TRUE(shell.gamepad()->available());
        ASSERT_TRUE(pad.ok());
        shell.gamepad()->Poll();
        ASSERT_EQ(shell.gamepad()->controllers(), 1);
    }

    // What the player does between frames, then the frames.
    void Button(SDL_GameControllerButton b, bool down) {
        pad.Button(b, down);
        shell.gamepad()->Poll();
    }
    void Stick(SDL_GameControllerAxis a, int value) {
        pad.Axis(a, value);
        shell.gamepad()->Poll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            shell.RunFrame();
    }

    testing_support::Program program;
    ui::qt::Shell shell;
    VirtualPad pad;
};

TEST_F(ControllerPlay, TheAntTurnsWalksSpitsAndLaysAMine) {
    hosti::TForce& f = program.f();
    hosti::GameState& gs = program.gs();
    f.NewGame1.Click();
    shell.Mirror();
    Frames(2);
    ASSERT_TRUE(gs.game_on);

    // The d-pad turns: one step at once on the press.
    const auto facing = f.mies.Tag;
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_NE(f.mies.Tag, facing);
    EXPECT_TRUE(f.sotilas_vasen.Enabled) << "held, it goes on turning by the game's timer";
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_FALSE(f.sotilas_vasen.Enabled);

    // The stick pushed forward walks, and stops at rest.
    const int left = f.mies.Left, top = f.mies.Top;
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    Frames(6);
    EXPECT_TRUE(f.mies.Left != left || f.mies.Top != top) << "the ant did not walk";
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_FALSE(gs.moving_forward);

    // The south button spits, the west button lays a mine.
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(gs.acid_flying);
    Button(SDL_CONTROLLER_BUTTON_A, false);
    const int mines = gs.mines_left;
    Button(SDL_CONTROLLER_BUTTON_X, true);
    Button(SDL_CONTROLLER_BUTTON_X, false);
    EXPECT_EQ(gs.mines_left, mines - 1);
    EXPECT_TRUE(shell.keys().held().empty());
}

TEST_F(ControllerPlay, StartPlaysTheLevelAgainAfterADeath) {
    program.f().Level21.Click();
    shell.Mirror();
    Frames(2);
    hosti::GameState& gs = program.gs();
    hosti::KillPlayer(program.g());
    Button(SDL_CONTROLLER_BUTTON_START, true);
    Button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_TRUE(gs.game_on);
    EXPECT_EQ(gs.level, 2);
}

TEST_F(ControllerPlay, AHeldButtonRepeatsLikeAHeldKey) {
    // Shift held lays a mine on every repeat until the three slots are taken.
    program.f().NewGame1.Click();
    shell.Mirror();
    Frames(2);
    hosti::GameState& gs = program.gs();
    Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(gs.mines_dropped, 1);
    EXPECT_TRUE(WaitFor([&] { return gs.mines_dropped == 3; }, 3000))
        << "after " << gs.mines_dropped << " mines";
    Button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(shell.keys().IsHeld(16));
}

TEST_F(ControllerPlay, KeyboardAndControllerTogetherLeaveNoKeyHeld) {
    program.f().NewGame1.Click();
    shell.Mirror();
    Frames(2);
    hosti::GameState& gs = program.gs();
    // Up on the keyboard, then the stick forward as well: letting go of one walks on.
    shell.keys().Down(38, false);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    shell.keys().Up(38);
    EXPECT_TRUE(gs.moving_forward);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_FALSE(gs.moving_forward);
    EXPECT_TRUE(shell.keys().held().empty());

    // Held through a change of who has the keyboard, a button gives nothing more until it is
    // pressed again.
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    program.f().sizeFull.Click();
    shell.Mirror();
    EXPECT_FALSE(gs.moving_forward);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frames(1);
    EXPECT_FALSE(gs.moving_forward);
    program.f().sizeFull.Click();
    shell.Mirror();
}

TEST(ControllerPlayUnplugged, UnpluggingMidWalkStopsTheAnt) {
    testing_support::Program program;
    ui::qt::Shell shell;
    shell.AddMainWindow(program.f());
    shell.mainWindow()->show();
    shell.mainWindow()->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == shell.mainWindow(); }));
    VirtualPad pad;
    shell.gamepad()->Poll();
    program.f().NewGame1.Click();
    shell.Mirror();
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    shell.gamepad()->Poll();
    EXPECT_TRUE(program.gs().moving_forward);
    pad.Unplug();
    shell.gamepad()->Poll();
    EXPECT_FALSE(program.gs().moving_forward);
}

}  // namespace
