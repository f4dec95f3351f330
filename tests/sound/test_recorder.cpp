// tassik-sounds' recorder: a scenario's sound is mixed at the game's pace, and the file it
// writes ends on silence, not in the middle of the last sound.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sound/effects.h"
#include "tools/replay/event_stream.h"
#include "tools/sound/play.h"

namespace {

TEST(Recorder, AScenariosSoundEndsOnSilence) {
    // New Game, Ctrl held for a few frames, then a mine and one more frame: the mine still
    // sounds when the scenario ends.
    std::string scenario = "menu NewGame1\n";
    for (int i = 0; i < 7; ++i)
        scenario += "key_down 17\nframes 1\n";
    scenario += "key_down 16\nkey_up 16\nframes 1\n";
    const sound::Bank bank;
    replay::Session session;
    soundtool::Recorder rec(session, bank);
    std::istringstream in(scenario);
    std::string line, error;
    replay::Event e;
    while (std::getline(in, line)) {
        ASSERT_NE(replay::ParseLine(line, e, error), replay::ParseResult::Error) << line;
        rec.Play(e);
    }
    ASSERT_GE(rec.cues(), 2);
    ASSERT_GT(rec.mixer().activeVoices(), 0) << "the scenario should end while the mine sounds";
    const std::size_t played = rec.samples().size();
    rec.Finish();
    const auto& s = rec.samples();
    EXPECT_GT(s.size(), played);
    EXPECT_EQ(rec.mixer().activeVoices(), 0);
    for (std::size_t i = s.size() - sound::Limiter::kLookAhead; i < s.size(); ++i)
        ASSERT_EQ(s[i], 0) << i << " of " << s.size();
}

}  // namespace
