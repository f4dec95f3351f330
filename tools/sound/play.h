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

    const std::vector<std::int16_t>& samples() const { return samples_; }
    sound::Mixer& mixer() { return mixer_; }
    int cues() const { return cues_; }
    // Time spent in the mixer, in nanoseconds of the steady clock.
    std::int64_t mixNanos() const { return mix_ns_; }

  private:
    void CatchUp();

    replay::Session& session_;
    const sound::Bank& bank_;
    sound::Mixer mixer_;
    std::vector<std::int16_t> samples_;
    std::uint32_t start_ms_;
    int cues_ = 0;
    std::int64_t mix_ns_ = 0;
};

// A busy stretch of play: the soak's aimed player on level 1 and on, for `seconds` of the
// game's clock, Sound never switched off. Returns the samples.
std::vector<std::int16_t> BusyPlay(const sound::Bank& bank, int seconds, std::uint64_t seed,
                                   int* cues = nullptr, std::int64_t* mixNanos = nullptr);

}  // namespace soundtool
