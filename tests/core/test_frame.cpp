// Pacing of the frame loop on the fake clock.

#include <gtest/gtest.h>

#include <ostream>

#include "program_fixture.h"

namespace {

using testing_support::Program;

TEST(Pacing, FrameAsksToBeCalledAgain) {
    Program p;
    bool done = true;
    p.f().OnIdle(done);
    EXPECT_FALSE(done);
}

struct PacingCase {
    const char* what;
    std::uint32_t start;
    std::uint32_t work_ms;  // how long the frame's own work takes
    std::int32_t budget;
    std::int32_t expect_elapsed;
    bool expect_wait;
    std::uint32_t expect_frame_ms;  // from frame_start to the end of the wait
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.what;
}

class PacingTable : public testing::TestWithParam<PacingCase> {};

TEST_P(PacingTable, WaitsOutTheBudgetPlusOne) {
    const PacingCase& c = GetParam();
    Program p;
    p.gs().frame_budget = c.budget;
    p.clock.Set(c.start);
    // The title screen reads the clock twice a frame: at its start and after its work.
    p.clock.SetAdvancePerRead(c.work_ms);
    std::uint32_t waits = p.clock.waits();
    p.Frame();
    p.clock.SetAdvancePerRead(0);
    EXPECT_EQ(p.gs().frame_elapsed, c.expect_elapsed);
    EXPECT_EQ(p.clock.waits() - waits, c.expect_wait ? 1u : 0u);
    if (c.expect_wait) {
        EXPECT_EQ(p.gs().frame_wait, c.budget - c.expect_elapsed);
    }
    std::uint32_t ended = p.clock.Tick();
    EXPECT_EQ(ended - static_cast<std::uint32_t>(p.gs().frame_start), c.expect_frame_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PacingTable,
    testing::Values(PacingCase{"5 ms of work at Normal", 1000, 5, 40, 5, true, 41},
                    PacingCase{"no work at Faster", 1000, 0, 25, 0, true, 26},
                    PacingCase{"no work at The Fastest", 1000, 0, 10, 0, true, 11},
                    PacingCase{"work takes the whole budget", 1000, 40, 40, 40, false, 40},
                    PacingCase{"work beyond the budget", 1000, 55, 40, 55, false, 55},
                    // frame_start is the last tick before the wrap, frame_end 3 after zero
                    PacingCase{"the tick wraps to zero", 0xFFFFFFF9u, 5, 40, 5, true, 41}),
    [](const testing::TestParamInfo<PacingCase>& info) { return std::to_string(info.index); });

TEST(Pacing, SpeedStaysAcrossLevelStarts) {
    Program p;
    p.gs().frame_budget = 25;
    p.Click(p.f().NewGame1);
    EXPECT_EQ(p.gs().frame_budget, 25);
}

TEST(Pacing, ShowCountRunsEveryFrameAndWrapsAfterTwenty) {
    Program p;
    for (int i = 1; i <= 20; ++i) {
        p.Frame();
        EXPECT_EQ(p.gs().show_count, i);
    }
    p.Frame();
    EXPECT_EQ(p.gs().show_count, 0);
}

TEST(Pacing, HiddenAntComesBackOnlyWhileTheGameIsOn) {
    Program p;
    p.Click(p.f().NewGame1);
    p.gs().enemies_total = 0;  // keep the field empty
    p.f().mies.Visible = false;
    p.gs().show_count = 0;
    p.Frames(20);
    EXPECT_FALSE(p.f().mies.Visible);
    p.Frame();
    EXPECT_TRUE(p.f().mies.Visible);

    p.f().mies.Visible = false;
    p.gs().game_on = false;
    p.Frames(30);
    EXPECT_FALSE(p.f().mies.Visible);
}

}  // namespace
