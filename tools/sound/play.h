#pragma once

// A game on the fake clock with the mixer listening to its cues: after every frame it mixes as
// many samples as the clock moved on, so a scenario gives the sound it would make in play.

#include <cstdint>
#include <vector>

#include "sound/effects.h"
#include "sound/mixer.h"
#include "tools/replay/replay.h"

namespace soundtool {

class Recorder {
  public:
    Recorder(replay::Session& session, const sound::Bank& bank);

    // Plays the event; frames are followed by their samples.
    void Play(const replay::Event& e);

    // Mixes on until every voice has ended and the limiter has let its last sample out, so
    // that the sound ends on silence.
    void Finish();

    const std::vector<std::int16_t>& samples() const { return samples_; }
    // Blocks of 256 samples mixed so far, and those in which the limiter turned the sum down.
    std::size_t blocks() const { return samples_.size() / kBlock; }
    std::size_t limitedBlocks() const { return limited_blocks_; }
    sound::Mixer& mixer() { return mixer_; }
    int cues() const { return cues_; }
    // Time spent in the mixer, in nanoseconds of the steady clock.
    std::int64_t mixNanos() const { return mix_ns_; }

    static constexpr std::size_t kBlock = 256;

  private:
    void CatchUp();
    void Mix(std::size_t n);

    replay::Session& session_;
    const sound::Bank& bank_;
    sound::Mixer mixer_;
    std::vector<std::int16_t> samples_;
    std::uint32_t start_ms_;
    int cues_ = 0;
    std::int64_t mix_ns_ = 0;
    std::size_t limited_blocks_ = 0;
    std::uint64_t limited_at_block_ = 0;  // the limiter's count when this block began
};

// What a busy stretch of play gave.
struct Busy {
    std::vector<std::int16_t> samples;
    int cues = 0;
    std::int64_t mixNanos = 0;
    std::size_t blocks = 0, limitedBlocks = 0;
};

// A busy stretch of play: the soak's aimed player on level 1 and on, for `seconds` of the
// game's clock, Sound never switched off. Returns the samples.
Busy BusyPlay(const sound::Bank& bank, int seconds, std::uint64_t seed);

}  // namespace soundtool
