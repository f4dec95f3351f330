// Game controllers through SDL's virtual joysticks: no hardware, the same path as a real pad
// from the controller mapping on.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/gui/virtual_pad.h"
#include "ui/qt/gamepad.h"

namespace {

using testing_support::VirtualPad;
using ui::qt::Gamepad;

using Events = std::vector<std::pair<int, bool>>;

// A gamepad polled by hand, recording what it reports.
struct Recorder {
    // Declared before `pad`, so it is built first and destroyed last: the callback below writes
    // into it and finds a live vector for as long as `pad` exists.
    Events events;
    // The callback holds `this`, so a Recorder has to stay where it was built; a copy's pad would
    // go on reporting into the first one's `events`.
    Gamepad pad{[this](int vk, bool down) { events.emplace_back(vk, down); }, 0};

    // Polls once, then hands over all that has gathered since the last call, including reports
    // from before this poll, and leaves `events` empty for the next step.
    Events Take() {
        pad.Poll();
        return std::exchange(events, {});
    }
};

// Turns reports into text in the order they came, so a failed comparison reads easily: {37, true},
// {37, false} gives "37v 37^ ", and no reports give "".
std::string Describe(const Events& events) {
    std::string s;
    for (const auto& [vk, down] : events)
        s += std::to_string(vk) + (down ? "v " : "^ ");
    return s;
}

class GamepadTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rec.pad.available()) << SDL_GetError();
        ASSERT_TRUE(stick.ok()) << SDL_GetError();
        // This poll is what opens the pad, so it has to come before the count is checked; whatever
        // it reports is dropped, and each test starts from an empty record.
        rec.Take();
        ASSERT_EQ(rec.pad.controllers(), 1) << "the plugged-in pad was not opened";
    }

    // The order matters: the Gamepad exists before the virtual pad is plugged in, and the pad is
    // taken away before the Gamepad goes.
    Recorder rec;
    VirtualPad stick;
};

TEST_F(GamepadTest, EveryMappedButtonGivesItsKeyDownAndUp) {
    const struct {
        SDL_GameControllerButton button;
        int vk;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 37},  {SDL_CONTROLLER_BUTTON_DPAD_UP, 38},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 39}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 40},
        {SDL_CONTROLLER_BUTTON_A, 17},          {SDL_CONTROLLER_BUTTON_X, 16},
        {SDL_CONTROLLER_BUTTON_B, 16},          {SDL_CONTROLLER_BUTTON_START, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        stick.Button(c.button, true);
        EXPECT_EQ(Describe(rec.Take()), Describe({{c.vk, true}}));
        // The braces make a list of one element, the code itself, so a second code still held
        // would fail here too.
        EXPECT_EQ(rec.pad.Held(), std::vector<int>{c.vk});
        stick.Button(c.button, false);
        EXPECT_EQ(Describe(rec.Take()), Describe({{c.vk, false}}));
        EXPECT_TRUE(rec.pad.Held().empty());
    }
}

TEST_F(GamepadTest, UnmappedButtonsAndTheRightStickAreNotKeys) {
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_BACK,
                                       SDL_CONTROLLER_BUTTON_LEFTSHOULDER}) {
        stick.Button(b, true);
        stick.Button(b, false);
    }
    // Both axes are still at 32767, the top of SDL's axis range, when the poll comes, so a
    // threshold on either would show as a key.
    stick.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    stick.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_EQ(Describe(rec.Take()), "");
}

TEST_F(GamepadTest, StickPushesAreArrowsBeyondTheDeadZone) {
    // Along each axis: a push inside the dead zone does nothing; past it, the arrow goes down.
    const struct {
        SDL_GameControllerAxis axis;
        int sign, vk;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -1, 37},
        {SDL_CONTROLLER_AXIS_LEFTX, 1, 39},
        {SDL_CONTROLLER_AXIS_LEFTY, -1, 38},  // up is negative, as SDL has it
        {SDL_CONTROLLER_AXIS_LEFTY, 1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vk);
        // The sign picks the direction: for Left this is -(kStickPress - 2000), 2000 short of the
        // threshold on the negative side.
        stick.Axis(c.axis, c.sign * (Gamepad::kStickPress - 2000));
        EXPECT_EQ(Describe(rec.Take()), "");
        stick.Axis(c.axis, c.sign * 30000);
        EXPECT_EQ(Describe(rec.Take()), Describe({{c.vk, true}}));
        // Centring lets go of the arrow, so the next case, perhaps on the same axis, starts with
        // nothing held.
        stick.Axis(c.axis, 0);
        EXPECT_EQ(Describe(rec.Take()), Describe({{c.vk, false}}));
    }
}

TEST_F(GamepadTest, StickNearTheThresholdDoesNotChatter) {
    // A thumb resting where the push registered wobbles a little either way.
    for (int v : {Gamepad::kStickPress + 100, Gamepad::kStickPress - 3000,
                  Gamepad::kStickPress + 500, Gamepad::kStickRelease + 200}) {
        stick.Axis(SDL_CONTROLLER_AXIS_LEFTX, v);
        // Each position gets its own poll, and the reports pile up: only the first may press, and
        // the dips below kStickPress must stay above kStickRelease.
        rec.pad.Poll();
    }
    // Read without another poll, so the record covers just those four positions.
    EXPECT_EQ(Describe(std::exchange(rec.events, {})), Describe({{39, true}}));
    stick.Axis(SDL_CONTROLLER_AXIS_LEFTX, Gamepad::kStickRelease - 200);
    EXPECT_EQ(Describe(rec.Take()), Describe({{39, false}}));
}

TEST_F(GamepadTest, StickFlickedAcrossLetsGoOfOneArrowBeforeThePressOfTheOther) {
    stick.Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    rec.Take();
    stick.Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    // No centre position is seen in between, so one poll has to give both reports; they are
    // compared unsorted because the order is the point.
    EXPECT_EQ(Describe(rec.Take()), Describe({{37, false}, {39, true}}));
}

TEST_F(GamepadTest, ACodeHeldTwiceIsReleasedOnlyWhenBothLetGo) {
    // D-pad and stick both hold Left; X and B both hold Shift.
    stick.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    stick.Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    stick.Button(SDL_CONTROLLER_BUTTON_X, true);
    stick.Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(Describe(rec.Take()), Describe({{37, true}, {16, true}}));
    stick.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    stick.Button(SDL_CONTROLLER_BUTTON_X, false);
    // Each code has lost one of its two holders, so neither may be reported as up yet.
    EXPECT_EQ(Describe(rec.Take()), "");
    stick.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    stick.Button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_EQ(Describe(rec.Take()), Describe({{37, false}, {16, false}}));
}

TEST_F(GamepadTest, UnpluggingReleasesWhatItHeld) {
    stick.Button(SDL_CONTROLLER_BUTTON_A, true);
    stick.Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    rec.Take();
    stick.Unplug();
    Events up = rec.Take();
    // The order of these releases is left open, so they are sorted by code, 17 before 38, to
    // compare.
    std::sort(up.begin(), up.end());
    EXPECT_EQ(Describe(up), Describe({{17, false}, {38, false}}));
    EXPECT_EQ(rec.pad.controllers(), 0);
    EXPECT_TRUE(rec.pad.Held().empty());
}

TEST_F(GamepadTest, ReleasedHeldButtonsGiveNothingUntilPressedAgain) {
    // Focus lost: the shell lets go of everything, the thumb stays on the button.
    stick.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    rec.Take();
    rec.pad.ReleaseAll();
    // ReleaseAll has to report by itself, so the record is read without a poll.
    EXPECT_EQ(Describe(std::exchange(rec.events, {})), Describe({{38, false}}));
    stick.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_EQ(Describe(rec.Take()), "");
    stick.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(Describe(rec.Take()), Describe({{38, true}}));
}

// Stands outside the fixture because it needs a first poll with no pad present; a controller
// already attached would stop it at the count of 0.
TEST(Gamepad, ControllersPluggedInLaterAreOpenedAndTwoPadsShareACode) {
    Recorder rec;
    ASSERT_TRUE(rec.pad.available());
    rec.Take();
    ASSERT_EQ(rec.pad.controllers(), 0);
    VirtualPad first, second;
    ASSERT_TRUE(first.ok() && second.ok());
    rec.Take();
    EXPECT_EQ(rec.pad.controllers(), 2);

    first.Button(SDL_CONTROLLER_BUTTON_START, true);
    second.Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(Describe(rec.Take()), Describe({{32, true}}));
    // The one that goes away takes its hold along; the other still holds Space.
    first.Unplug();
    EXPECT_EQ(Describe(rec.Take()), "");
    EXPECT_EQ(rec.pad.Held(), std::vector<int>{32});
    second.Button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_EQ(Describe(rec.Take()), Describe({{32, false}}));
}

}  // namespace
