// The desktop's sound path without a device thread: the game's cues through sound::Output
// into a sound::Stream, whose blocks a scripted device takes at the pace of the program's own
// fake clock. Nothing here depends on how threads are scheduled.

#include <gtest/gtest.h>

#include <vector>

#include "sound/mixer.h"
#include "sound/output.h"
#include "sound/stream.h"
#include "tests/core/program_fixture.h"
#include "ui/vkeys.h"

namespace {

constexpr int kRate = 22050;
constexpr int kBlock = 256;

// A device that asks for each block at the moment it is due, one every 256 samples of the
// program's clock, caught up whenever the test lets it play; paused it asks for nothing (as
// SDL's paused device does).
class ScriptedDevice : public sound::Stream {
  public:
    explicit ScriptedDevice(ui::FakePlatform& clock)
        : sound::Stream([this] { return asking_ >= 0 ? asking_ : Now(); }), clock_(clock) {}

    void Play() {
        const std::int64_t now = Now();
        if (paused_) {
            due_ = now;
            return;
        }
        while (due_ <= now) {
            std::vector<std::int16_t> block(kBlock);
            asking_ = due_;
            Fill(block.data(), kBlock);
            asking_ = -1;
            samples.insert(samples.end(), block.begin(), block.end());
            due_ += std::int64_t{kBlock} * 1000000 / kRate;
        }
    }
    std::vector<std::int16_t> samples;
    std::vector<bool> switches;  // what Paused was told, in order

  private:
    void Paused(bool paused) override {
        paused_ = paused;
        switches.push_back(paused);
    }
    std::int64_t Now() const { return std::int64_t{clock_.Tick()} * 1000; }
    ui::FakePlatform& clock_;
    std::int64_t asking_ = -1;  // while a block is asked for: when it was due
    bool paused_ = false;
    std::int64_t due_ = 0;
};

std::vector<std::int16_t> Remix(const std::vector<sound::Stream::Heard>& starts,
                                std::size_t length) {
    const sound::Bank bank;
    sound::Mixer m(bank);
    std::vector<std::int16_t> out(length);
    std::uint64_t at = 0;
    for (const auto& s : starts) {
        m.Render(out.data() + at, static_cast<int>(s.at - at));
        at = s.at;
        m.Push(s.id);
    }
    m.Render(out.data() + at, static_cast<int>(length - at));
    return out;
}

int Peak(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int p = 0;
    for (std::size_t i = from; i < s.size(); ++i)
        p = std::max(p, std::abs(int(s[i])));
    return p;
}

// The opening of level 1 as a player makes it: New Game, a mine, then Ctrl held (its
// repeats before every frame) while the ant walks up.
TEST(SoundOutput, APlayedOpeningReachesTheDeviceAsTheMixersStream) {
    testing_support::Program p;
    hosti::TForce& f = p.f();
    ScriptedDevice device(p.clock);
    std::vector<sound::Stream::Heard> starts;
    auto cuesPlayed = [&f] {
        std::uint32_t n = 0;
        for (const ui::Cue* c : f.cues)
            n += c->plays;
        return n;
    };
    const std::uint32_t before = cuesPlayed();
    std::uint32_t wired = 0;
    {
        sound::Output output(f, device);
        f.NewGame1.Click();
        output.Mirror();
        p.Frame();
        device.Play();
        p.Press(ui::VK_SHIFT);
        p.KeyDown(ui::VK_UP);
        for (int frame = 0; frame < 45; ++frame) {
            p.KeyDown(ui::VK_CONTROL);
            p.Frame();
            output.Mirror();
            device.Play();
            const auto some = device.TakeStarts();
            starts.insert(starts.end(), some.begin(), some.end());
        }
        p.KeyUp(ui::VK_CONTROL);
        wired = cuesPlayed() - before;
    }
    // Unwired, the cues no longer reach the device.
    f.Play(f.cue.won);
    p.clock.Advance(300);
    device.Play();
    const auto late = device.TakeStarts();
    starts.insert(starts.end(), late.begin(), late.end());

    EXPECT_EQ(starts.size(), wired) << "every cue played while wired reached the mixer, no other";
    EXPECT_GE(starts.size(), 10u);
    EXPECT_EQ(device.switches, (std::vector<bool>{false})) << "on from the start, never paused";
    for (const auto& s : starts) {
        // A cue waits for the block after it, never longer than one block.
        EXPECT_GE(s.waitMicros, 0);
        EXPECT_LE(s.waitMicros, std::int64_t{kBlock} * 1000000 / kRate);
    }
    EXPECT_EQ(device.samples, Remix(starts, device.samples.size()));
    EXPECT_GT(Peak(device.samples), 5000);
}

// Sound off in the middle of the fanfare: the device is paused and asks for nothing, and when
// Sound comes back its first block is silence; the next cue sounds as from a fresh mixer.
TEST(SoundOutput, OffPausesTheDeviceAndOnAgainBeginsFromSilence) {
    testing_support::Program p;
    hosti::TForce& f = p.f();
    ScriptedDevice device(p.clock);
    sound::Output output(f, device);
    f.Play(f.cue.won);
    p.clock.Advance(100);
    device.Play();
    ASSERT_GT(Peak(device.samples), 10000);
    f.Sound1.Click();
    output.Mirror();
    f.Play(f.cue.won);  // not heard: Sound is off
    p.clock.Advance(200);
    device.Play();
    f.Sound1.Click();
    output.Mirror();
    EXPECT_EQ(device.switches, (std::vector<bool>{false, true, false}));
    const std::size_t back = device.samples.size();
    p.clock.Advance(1000);
    device.Play();
    EXPECT_EQ(Peak(device.samples, back), 0) << "the rest of the fanfare played";
    f.Play(f.cue.won);
    const std::size_t again = device.samples.size();
    p.clock.Advance(100);
    device.Play();
    sound::Bank bank;
    sound::Mixer fresh(bank);
    fresh.Push(bank.Find("won"));
    std::vector<std::int16_t> want(device.samples.size() - again);
    fresh.Render(want.data(), static_cast<int>(want.size()));
    EXPECT_EQ(std::vector<std::int16_t>(device.samples.begin() + static_cast<long>(again),
                                        device.samples.end()),
              want);
}

}  // namespace
