// The one place of a shell that knows which keys are held, on a clock of its own: the
// repeats it makes, the ones it leaves to the window system, and keys two sources hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/held_keys.h"

namespace {

// Held keys on a clock of their own.
struct HeldKeysOnAClock {
    std::int64_t now = 0;
    std::vector<std::string> log;
    ui::HeldKeys keys{[this](int vk, bool down) {
                          log.push_back((down ? "down " : "up ") + std::to_string(vk) + " @" +
                                        std::to_string(now));
                      },
                      [this] { return now; }};
    HeldKeysOnAClock() { keys.SetRate({500, 33}); }
    void At(std::int64_t t) {
        now = t;
        keys.Repeat();
    }
};

TEST(HeldKeys, MadeUpRepeatsComeAtTheDesktopRateUntilTheKeyGoesUp) {
    HeldKeysOnAClock k;
    k.keys.Down(16, true);
    k.At(499);
    k.At(500);
    k.At(533);
    k.At(600);  // late: the repeat of 566 and the one of 599 both come now
    k.now = 610;
    k.keys.Up(16);
    k.At(2000);
    EXPECT_EQ(k.log, (std::vector<std::string>{"down 16 @0", "down 16 @500", "down 16 @533",
                                               "down 16 @600", "down 16 @600", "up 16 @610"}));
    EXPECT_FALSE(k.keys.NextRepeat());
}

TEST(HeldKeys, KeysTheWindowSystemRepeatsGetNoneOfOurs) {
    HeldKeysOnAClock k;
    k.keys.Down(37, false);  // known to repeat
    EXPECT_FALSE(k.keys.NextRepeat());
    k.keys.Down(17, true);  // thought not to, until the window system repeats it after all
    k.now = 450;
    k.keys.SystemRepeat(17);
    k.At(1000);
    k.keys.Down(37, false);  // a press of a held key is a key-down all the same
    EXPECT_EQ(k.log, (std::vector<std::string>{"down 37 @0", "down 17 @0", "down 17 @450",
                                               "down 37 @1000"}));
    EXPECT_FALSE(k.keys.NextRepeat());
}

// A modifier under an emulator of the platform: repeated here where the window system does not
// (the first a repeat later than the system's first would be), and not twice where it does.
TEST(HeldKeys, AKeyTheSystemMayRepeatIsRepeatedOnceEitherWay) {
    HeldKeysOnAClock none;
    none.keys.DownMaybeRepeated(17);
    none.At(532);
    none.At(533);
    none.At(566);
    EXPECT_EQ(none.log, (std::vector<std::string>{"down 17 @0", "down 17 @533", "down 17 @566"}));

    HeldKeysOnAClock system;
    system.keys.DownMaybeRepeated(17);
    for (std::int64_t t : {500, 533, 566, 599}) {
        system.At(t);
        system.keys.SystemRepeat(17);
    }
    system.At(1000);
    EXPECT_EQ(system.log, (std::vector<std::string>{"down 17 @0", "down 17 @500", "down 17 @533",
                                                    "down 17 @566", "down 17 @599"}));
    EXPECT_FALSE(system.keys.NextRepeat());
}

TEST(HeldKeys, ReleaseAllEndsEveryKeyAndItsRepeats) {
    HeldKeysOnAClock k;
    k.keys.Down(16, true);
    k.keys.Down(38, false);
    k.now = 100;
    k.keys.Down(17, true);
    EXPECT_EQ(k.keys.NextRepeat(), 500);
    k.keys.ReleaseAll();
    k.At(5000);
    k.keys.ReleaseAll();
    EXPECT_EQ(k.log, (std::vector<std::string>{"down 16 @0", "down 38 @0", "down 17 @100",
                                               "up 16 @100", "up 38 @100", "up 17 @100"}));
    EXPECT_TRUE(k.keys.held().empty());
}

TEST(HeldKeys, AKeyTwoSourcesHoldGoesUpWithTheLastAndRepeatsOnce) {
    using ui::KeySource;
    HeldKeysOnAClock k;
    // The keyboard holds Left (the window system repeats it), a controller presses it too.
    k.keys.Down(37, false);
    k.now = 100;
    k.keys.Down(37, true, KeySource::Controller);
    k.At(1000);  // no repeats of ours beside the window system's
    k.keys.Up(37);
    k.At(1032);
    k.At(1033);  // the controller's repeats take over from the keyboard's
    k.now = 1040;
    k.keys.Up(37, KeySource::Controller);
    k.keys.Up(37, KeySource::Controller);  // a second release of the same source is nothing
    k.At(3000);
    EXPECT_EQ(k.log, (std::vector<std::string>{"down 37 @0", "down 37 @100", "down 37 @1033",
                                               "up 37 @1040"}));
}

TEST(HeldKeys, AfterALongStallTheRepeatsStartAfresh) {
    HeldKeysOnAClock k;
    k.keys.Down(16, true);
    k.At(5000);
    EXPECT_EQ(k.log.size(), 2u);
    EXPECT_EQ(k.keys.NextRepeat(), 5033);
}

}  // namespace
