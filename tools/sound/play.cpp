/*
 * Turns the cues of a replayed game into samples. A cue handler pushes each cue to the mixer as it
 * plays, and after each frame the samples catch up with the fake clock. BusyPlay runs the same
 * path with generated events instead of a scenario.
 */
#include "tools/sound/play.h"

#include <algorithm>
#include <chrono>

#include "sound/fixed.h"
#include "tools/replay/event_stream.h"

namespace soundtool {

Recorder::Recorder(replay::Session& session, const sound::Bank& bank)
    : session_(session), bank_(bank), mixer_(bank), start_ms_(session.clock().Tick()) {
    // The handlers hold `this`, so no cue may play once the recorder is gone.
    for (ui::Cue* c : session_.force().cues) {
        const int id = bank_.Find(c->Name);
        c->OnPlay = [this, id](const ui::Cue&) {
            mixer_.Push(id);
            ++cues_;
        };
    }
}

void Recorder::Play(const replay::Event& e) {
    session_.Play(e, [this] { CatchUp(); });
}

void Recorder::CatchUp() {
    const std::uint64_t ms = session_.clock().Tick() - start_ms_;
    // Counted from the start, not per frame, so rounding never adds up: at 22050 Hz, twenty 41 ms
    // frames give 18081 samples, not 20 * 904 = 18080.
    const std::uint64_t due = ms * sound::kSampleRate / 1000;
    if (due <= samples_.size()) return;
    Mix(static_cast<std::size_t>(due) - samples_.size());
}

// In pieces that end on the blocks' edges, so that each block's limiting is seen; the mixer
// makes the same samples however its calls are cut.
void Recorder::Mix(std::size_t n) {
    while (n > 0) {
        const std::size_t at = samples_.size();
        // With 904 samples held, 904 % 256 is 136, so the next piece is at most 120.
        const std::size_t piece = std::min(n, kBlock - at % kBlock);
        samples_.resize(at + piece);
        const auto t0 = std::chrono::steady_clock::now();
        mixer_.Render(samples_.data() + at, static_cast<int>(piece));
        mix_ns_ += std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now() - t0)
                       .count();
        n -= piece;
        if (samples_.size() % kBlock == 0) {
            const std::uint64_t limited = mixer_.limiter().limitedSamples();
            // The limiter's count is cumulative; any rise marks the block once.
            limited_blocks_ += limited != limited_at_block_ ? 1 : 0;
            limited_at_block_ = limited;
        }
    }
}

// Call it last: it runs the samples ahead of the clock, and later frames add none until the clock
// catches up.
void Recorder::Finish() {
    while (mixer_.activeVoices() > 0)
        Mix(kBlock);
    Mix(sound::Limiter::kLookAhead);
}

Busy BusyPlay(const sound::Bank& bank, int seconds, std::uint64_t seed) {
    replay::Session session;
    Recorder rec(session, bank);
    for (const replay::Event& e : replay::SetupEvents(1, false, 0))
        rec.Play(e);
    replay::RandomBytes bytes(seed);
    replay::EventGenerator gen(bytes);
    const int sound_item = replay::MenuIndex("Sound1");
    const auto wanted = static_cast<std::size_t>(seconds) * sound::kSampleRate;
    replay::Event e;
    while (rec.samples().size() < wanted && !session.closed() && gen.Next(session, e)) {
        if (e.kind == replay::Event::Kind::Menu && e.value == sound_item) continue;
        rec.Play(e);
    }
    Busy out;
    out.samples = rec.samples();
    // The last event may overshoot; its excess samples are cut, but the figures below still
    // include them.
    if (out.samples.size() > wanted) out.samples.resize(wanted);
    out.cues = rec.cues();
    out.mixNanos = rec.mixNanos();
    out.blocks = rec.blocks();
    out.limitedBlocks = rec.limitedBlocks();
    return out;
}

}  // namespace soundtool
