// The mixer: caps and hold-offs, the limiter, the switch, the queue between two threads.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sound/effects.h"
#include "sound/mixer.h"

namespace {

const sound::Bank& TheBank() {
    static const sound::Bank bank;
    return bank;
}

std::vector<std::int16_t> Render(sound::Mixer& m, int n) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(n));
    m.Render(out.data(), n);
    return out;
}

int Peak(const std::vector<std::int16_t>& s) {
    int p = 0;
    for (std::int16_t v : s)
        p = std::max(p, std::abs(int(v)));
    return p;
}

TEST(Mixer, OneVoiceIsItsTableAtItsLevelLateByTheLookAhead) {
    const sound::Bank& bank = TheBank();
    const int id = bank.Find("kill");
    sound::Mixer m(bank);
    m.Push(id);
    const sound::Effect& e = bank[static_cast<std::size_t>(id)];
    const auto out = Render(m, int(e.samples.size()) + sound::Limiter::kLookAhead + 10);
    for (int i = 0; i < sound::Limiter::kLookAhead; ++i)
        ASSERT_EQ(out[std::size_t(i)], 0);
    for (std::size_t i = 0; i < e.samples.size(); ++i) {
        ASSERT_EQ(out[i + sound::Limiter::kLookAhead], (e.samples[i] * e.levelQ15) >> 15) << i;
    }
    EXPECT_EQ(m.limiter().lowestGain(), 65536);
    EXPECT_EQ(m.activeVoices(), 0);
}

TEST(Mixer, BitesEveryFrameAreHeardOnceInTheirHoldOff) {
    const sound::Bank& bank = TheBank();
    const int bite = bank.Find("bite");
    sound::Mixer m(bank);
    struct Log {
        int heard = 0, dropped = 0;
    } log;
    m.onStartContext = &log;
    m.onStart = [](void* c, const sound::Mixer::Started& s) {
        auto* l = static_cast<Log*>(c);
        (s.heard ? l->heard : l->dropped)++;
    };
    // A second of frames at 41 ms, each pushing a bite.
    for (int frame = 0; frame < 24; ++frame) {
        m.Push(bite);
        Render(m, 904);
    }
    // 220 ms hold-off: every sixth frame (246 ms) is heard.
    EXPECT_EQ(log.heard, 4);
    EXPECT_EQ(log.dropped, 20);
    EXPECT_LE(m.activeVoices(), 1);
}

TEST(Mixer, AtItsCapAnEffectTakesOverItsOldestVoice) {
    const sound::Bank& bank = TheBank();
    const int kill = bank.Find("kill");  // 160 ms, cap 3, hold-off 30 ms
    sound::Mixer m(bank);
    for (int k = 1; k <= 6; ++k) {
        m.Push(kill);
        Render(m, 700);  // 32 ms: past the hold-off, five starts would overlap
        EXPECT_EQ(m.activeVoices(), std::min(k, 3)) << k;
    }
}

// Everything at once, again and again: the sum passes full scale many times over, the output
// never reaches it, and nothing is clamped.
TEST(Mixer, AStressMixNeverClips) {
    const sound::Bank& bank = TheBank();
    sound::Mixer m(bank);
    int loudest = 0;
    for (int round = 0; round < 40; ++round) {
        for (std::size_t id = 0; id < bank.size(); ++id) {
            for (int k = 0; k < 4; ++k)
                m.Push(int(id));
        }
        for (int b = 0; b < 8; ++b) {
            const auto out = Render(m, 256 + 37 * b);
            loudest = std::max(loudest, Peak(out));
        }
    }
    EXPECT_LE(loudest, sound::kLimit);
    EXPECT_LT(m.limiter().lowestGain(), 65536) << "the limiter had work to do";
}

TEST(Mixer, SwitchedOffItMixesNothingAndStopsWhatPlayed) {
    const sound::Bank& bank = TheBank();
    sound::Mixer m(bank);
    m.Push(bank.Find("death"));
    EXPECT_GT(Peak(Render(m, 2000)), 0);
    m.SetEnabled(false);
    m.Push(bank.Find("won"));
    for (int b = 0; b < 20; ++b)
        EXPECT_EQ(Peak(Render(m, 1000)), 0);
    EXPECT_EQ(m.activeVoices(), 0);
    m.SetEnabled(true);
    EXPECT_EQ(Peak(Render(m, 2000)), 0) << "what was pushed while off is gone";
    m.Push(bank.Find("won"));
    EXPECT_GT(Peak(Render(m, 4000)), 0);
}

// A paused device asks for no block while Sound is off: the switch itself must stop the
// voices, and what was pushed but not yet taken must not sound when Sound comes back.
TEST(Mixer, OffAndOnWithNoBlockBetweenStartsFromSilence) {
    const sound::Bank& bank = TheBank();
    sound::Mixer m(bank);
    m.Push(bank.Find("won"));
    EXPECT_GT(Peak(Render(m, 2000)), 10000) << "the fanfare is under way";
    m.Push(bank.Find("death"));  // not yet taken when Sound goes off
    m.SetEnabled(false);
    m.SetEnabled(true);
    EXPECT_EQ(Peak(Render(m, 30000)), 0) << "the rest of the fanfare played";
    EXPECT_EQ(m.activeVoices(), 0);
    // What is pushed after Sound came back is heard at once, and exactly as from a fresh
    // mixer: no memory of the old voices is left in the limiter either.
    m.Push(bank.Find("won"));
    sound::Mixer fresh(bank);
    fresh.Push(bank.Find("won"));
    EXPECT_EQ(Render(m, 4000), Render(fresh, 4000));
}

TEST(Limiter, ASuddenPeakIsMetByASmoothFallOfGain) {
    sound::Limiter l;
    std::vector<std::int32_t> out;
    for (int i = 0; i < 400; ++i)
        out.push_back(l.Step(i >= 200 && i < 210 ? 60000 : 1000));
    for (std::int32_t v : out)
        EXPECT_LE(std::abs(v), sound::kLimit);
    // The quiet samples before the peak are turned down gradually, not in one step.
    const int at = 200 + sound::Limiter::kLookAhead;
    for (int i = at - sound::Limiter::kLookAhead + 1; i < at; ++i)
        EXPECT_LE(std::abs(out[std::size_t(i)] - out[std::size_t(i - 1)]), 20) << i;
    EXPECT_EQ(out[std::size_t(at)], sound::kLimit - 1);
}

// The game's thread pushes while the device's thread renders: every start arrives once.
TEST(Mixer, StartsCrossBetweenThreadsWithoutLoss) {
    const sound::Bank& bank = TheBank();
    sound::Mixer m(bank);
    std::atomic<int> seen{0};
    m.onStartContext = &seen;
    m.onStart = [](void* c, const sound::Mixer::Started&) { ++*static_cast<std::atomic<int>*>(c); };
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<std::int16_t> buf(256);
        while (!done.load())
            m.Render(buf.data(), 256);
        m.Render(buf.data(), 256);
    });
    int pushed = 0;
    for (int i = 0; i < 20000; ++i) {
        while (!m.Push(i % int(bank.size()), std::uint32_t(i)))
            std::this_thread::yield();
        ++pushed;
    }
    done = true;
    device.join();
    EXPECT_EQ(seen.load(), pushed);
}

}  // namespace

namespace {

// Drop after drop the mixer plays the acid's takes in turn, the same way however the starts
// come, and comes round to the first again: no random number is drawn for it.
TEST(Mixer, RepeatedDropsCycleThroughTheAcidsTakes) {
    const sound::Bank& bank = TheBank();
    const int acid = bank.Find("acid");
    const sound::Effect& e = bank[static_cast<std::size_t>(acid)];
    ASSERT_GT(e.takes(), 1u);
    sound::Mixer m(bank);
    std::vector<std::vector<std::int16_t>> drops;
    for (std::size_t k = 0; k <= e.takes(); ++k) {
        m.Push(acid);
        drops.push_back(Render(m, 3000));  // past the drop and its hold-off
    }
    for (std::size_t k = 1; k < e.takes(); ++k)
        EXPECT_NE(drops[k], drops[k - 1]) << k;
    EXPECT_EQ(drops[e.takes()], drops[0]) << "the cycle comes round";
    // A drop held back by the hold-off does not move the cycle on.
    sound::Mixer n(bank);
    n.Push(acid);
    n.Push(acid);
    const auto first = Render(n, 3000);
    n.Push(acid);
    EXPECT_EQ(first, drops[0]);
    EXPECT_EQ(Render(n, 3000), drops[1]);
}

}  // namespace
