// Options > Clear Colours: off at every start; on, the player's ant shows the second set of its
// pictures whatever it does (turns, dies, starts a level), the icon and the bar follow; off
// again, the window is as it would have been without; and the play never sees it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "hosti/kills.h"
#include "sotilas/directions.h"
#include "tests/core/program_fixture.h"
#include "tools/replay/checks.h"
#include "tools/replay/replay.h"
#include "ui/vkeys.h"

namespace {

using testing_support::PictureName;
using testing_support::Program;

std::string Clear(std::string_view name) {
    return "clear/" + std::string(name);
}

// Two programs fed the same events, one of them with the option switched on and off on the
// way: the ant's picture is the other's, from the second set while the option is on, and each
// switch back leaves a window that hashes as the other's.
TEST(ClearColours, TheAntShowsTheSecondSetWhileOnAndOffLeavesTheWindowAsWithout) {
    Program plain, clear;
    auto both = [&](auto&& step) {
        step(plain);
        step(clear);
    };
    auto same = [&](const char* when) {
        EXPECT_EQ(replay::HashState(clear.g(), clear.clock.Tick()),
                  replay::HashState(plain.g(), plain.clock.Tick()))
            << when;
    };
    auto toggle = [&] { clear.Click(clear.f().ClearColours1); };
    hosti::TForce& f = clear.f();
    EXPECT_FALSE(f.ClearColours1.Checked);

    both([](Program& p) {
        p.Click(p.f().NewGame1);
        p.Frames(5);
    });
    toggle();
    EXPECT_TRUE(f.ClearColours1.Checked);
    EXPECT_EQ(PictureName(f.mies), "clear/p1");
    EXPECT_EQ(PictureName(f.Image1), "clear/Image1");
    EXPECT_NE(f.kesto.fill, plain.f().kesto.fill);

    // Turning through every direction, each picture from the second set.
    for (int turn = 1; turn <= 16; ++turn) {
        both([](Program& p) {
            p.KeyDown(ui::VK_RIGHT);
            p.Tick(p.f().sotilas_oikea);
            p.KeyUp(ui::VK_RIGHT);
            p.Frame();
        });
        ASSERT_EQ(PictureName(f.mies), Clear(PictureName(plain.f().mies))) << "turn " << turn;
    }
    // Switched off and on facing some other way: the ant keeps facing it.
    both([](Program& p) {
        p.KeyDown(ui::VK_LEFT);
        p.Tick(p.f().sotilas_vasen);
        p.Tick(p.f().sotilas_vasen);
        p.Tick(p.f().sotilas_vasen);
        p.KeyUp(ui::VK_LEFT);
        p.Frames(10);
    });
    ASSERT_NE(PictureName(plain.f().mies), "p1");
    toggle();
    EXPECT_EQ(PictureName(f.mies), PictureName(plain.f().mies));
    same("off while playing");
    toggle();
    EXPECT_EQ(PictureName(f.mies), Clear(PictureName(plain.f().mies)));

    // Dead, and switched while dead.
    both([](Program& p) { hosti::KillPlayer(p.g()); });
    EXPECT_EQ(PictureName(f.mies), "clear/hahmo_death");
    toggle();
    EXPECT_EQ(PictureName(f.mies), "hahmo_death");
    same("off while dead");
    toggle();
    EXPECT_EQ(PictureName(f.mies), "clear/hahmo_death");

    // The next level starts with the second set's north picture.
    both([](Program& p) {
        p.Press(ui::VK_SPACE);
        p.Frames(3);
    });
    EXPECT_EQ(PictureName(f.mies), "clear/p1");
    toggle();
    same("off in the next game");
}

// The play does not see the option: a scenario with it switched on, mid-play and off again
// gives the trace of the same scenario without it, byte for byte.
TEST(ClearColours, TheTraceIsTheSameWithTheOptionOnOrSwitched) {
    auto trace = [](const std::string& at_start, const std::string& mid_play) {
        std::istringstream in(at_start + "menu NewGame1\nkey_down 17\nframes 40\nkey_up 17\n" +
                              mid_play + "key_down 38\nframes 60\nkey_up 38\nkey_down 39\n" +
                              "tick sotilas_oikea\nframes 200\n");
        std::ostringstream out, err;
        EXPECT_EQ(replay::RunScenario(in, "clear", out, err), 0) << err.str();
        return out.str();
    };
    const std::string plain = trace("", "");
    EXPECT_EQ(trace("menu ClearColours1\n", ""), plain);
    EXPECT_EQ(trace("", "menu ClearColours1\n"), plain);
    EXPECT_EQ(trace("menu ClearColours1\n", "menu ClearColours1\n"), plain);
}

TEST(ClearColours, IsCalledSelkeatVaritInFinnish) {
    Program p;
    EXPECT_EQ(p.f().ClearColours1.Caption, "Clear Colours");
    p.Click(p.f().Finnish1);
    EXPECT_EQ(p.f().ClearColours1.Caption, "Selke\xC3\xA4t v\xC3\xA4rit");  // "Selkeät värit"
    p.Click(p.f().English1);
    EXPECT_EQ(p.f().ClearColours1.Caption, "Clear Colours");
}

}  // namespace
