/*
 * Plays a replay session and records the sound it makes: cues push ids into the mixer, and a
 * callback handed to the session renders the samples that have fallen due. The sample count
 * follows the session's clock, while real time only measures the mixer's cost. BusyPlay feeds it
 * generated events until enough samples exist.
 */
#include "tools/sound/play.h"

#include <chrono>

#include "sound/fixed.h"
#include "tools/replay/event_stream.h"

namespace soundtool {

Recorder::Recorder(replay::Session& session, const sound::Bank& bank)
    : session_(session), bank_(bank), mixer_(bank), start_ms_(session.clock().Tick()) {
    for (ui::Cue* c : session_.force().cues) {
        const int id = bank_.Find(c->Name);
        // The handler keeps this, so the recorder must stay at its address while cues can play.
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
    // Worked out from the whole elapsed time, so rounding never adds up: at 11025 samples a
    // second, four 50 ms steps end at 2205, not at 4 times 551.
    const std::uint64_t due = ms * sound::kSampleRate / 1000;
    if (due <= samples_.size()) return;
    const std::size_t n = static_cast<std::size_t>(due) - samples_.size();
    const std::size_t at = samples_.size();
    samples_.resize(at + n);
    const auto t0 = std::chrono::steady_clock::now();
    // The pointer is taken after the resize, which may move the buffer.
    mixer_.Render(samples_.data() + at, static_cast<int>(n));
    mix_ns_ +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0)
            .count();
}

std::vector<std::int16_t> BusyPlay(const sound::Bank& bank, int seconds, std::uint64_t seed,
                                   int* cues, std::int64_t* mixNanos) {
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
    std::vector<std::int16_t> out = rec.samples();
    // The last event may overshoot; a closed session or a spent generator leaves fewer samples
    // than asked.
    if (out.size() > wanted) out.resize(wanted);
    if (cues != nullptr) *cues = rec.cues();
    if (mixNanos != nullptr) *mixNanos = rec.mixNanos();
    return out;
}

}  // namespace soundtool
