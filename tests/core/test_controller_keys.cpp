// A game controller as seven keys, the way every shell maps its controllers: which button is
// which key, the stick's press and release points, and a key two buttons or pads hold.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/controller_keys.h"

namespace {

using S = ui::ControllerKeys;

struct Recorder {
    std::string log;
    ui::ControllerKeys keys{
        [this](int vk, bool down) { log += std::to_string(vk) + (down ? "v " : "^ "); }};
    std::string Take() { return std::exchange(log, {}); }
};

TEST(ControllerKeys, EachButtonIsItsKey) {
    for (const auto& [source, vk] : std::vector<std::pair<S::Source, int>>{{S::kDpadLeft, 37},
                                                                           {S::kDpadUp, 38},
                                                                           {S::kDpadRight, 39},
                                                                           {S::kDpadDown, 40},
                                                                           {S::kSouth, 17},
                                                                           {S::kWest, 16},
                                                                           {S::kEast, 16},
                                                                           {S::kStart, 32}}) {
        Recorder r;
        S::Pad pad;
        r.keys.Set(pad, source, true);
        r.keys.Set(pad, source, true);  // still held: nothing new
        r.keys.Set(pad, source, false);
        EXPECT_EQ(r.Take(), std::to_string(vk) + "v " + std::to_string(vk) + "^ ") << source;
    }
}

TEST(ControllerKeys, TheStickPressesPastItsPressPointAndLetsGoBelowItsReleasePoint) {
    Recorder r;
    S::Pad pad;
    for (int x : {S::kStickPress - 1, S::kStickPress, S::kStickRelease, S::kStickRelease - 1})
        r.keys.StickX(pad, x);
    EXPECT_EQ(r.Take(), "39v 39^ ");
    // Flicked across: the old direction lets go before the new one goes down.
    r.keys.StickY(pad, S::kStickPress);
    r.keys.StickY(pad, -S::kStickPress);
    EXPECT_EQ(r.Take(), "40v 40^ 38v ");
}

TEST(ControllerKeys, AKeyHeldTwiceGoesUpWithTheLastAndReleaseAllWaitsForANewPress) {
    Recorder r;
    S::Pad one, two;
    r.keys.Set(one, S::kWest, true);
    r.keys.Set(one, S::kEast, true);
    r.keys.Set(two, S::kDpadLeft, true);
    r.keys.StickX(two, -S::kStickPress);
    r.keys.Set(one, S::kWest, false);
    r.keys.Set(two, S::kDpadLeft, false);
    EXPECT_EQ(r.Take(), "16v 37v ");
    r.keys.Unplug(one);  // what a pad held goes with it
    EXPECT_EQ(r.Take(), "16^ ");
    r.keys.ReleaseAll();
    EXPECT_EQ(r.Take(), "37^ ");
    r.keys.StickX(two, -S::kStickPress - 10);  // still held: no key until pressed anew
    EXPECT_EQ(r.Take(), "");
    EXPECT_TRUE(r.keys.Held().empty());
    r.keys.StickX(two, 0);
    r.keys.StickX(two, -S::kStickPress);
    EXPECT_EQ(r.Take(), "37v ");
}

}  // namespace
