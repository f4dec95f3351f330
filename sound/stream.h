#pragma once

// The mixer as a desktop device plays it: the game's thread starts effects and switches Sound,
// the device's thread asks for blocks, and every start is logged with where it began in the
// stream and how long it waited for its block. A platform's device derives from it, hands its
// blocks to Fill and does what its own hardware needs in Paused.

#include <cstdint>
#include <functional>
#include <vector>

#include "sound/effects.h"
#include "sound/mixer.h"
#include "sound/output.h"
#include "sound/queue.h"

namespace sound {

class Stream : public Sink {
  public:
    // Microseconds of a monotonic clock: the device's, or a test's.
    using Clock = std::function<std::int64_t()>;

    explicit Stream(Clock now);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void Start(int id) final;
    // The mixer first, then the device: a block mixed after the switch is silence.
    void Switch(bool on) final;

    // Device thread: the next `n` samples.
    void Fill(std::int16_t* out, int n);

    // What the device thread did with each start, in order.
    struct Heard {
        int id;
        std::uint64_t at;         // sample position of the start in the stream
        std::int64_t waitMicros;  // from the game's Play to the block that began it
        bool heard;               // false: the effect's hold-off dropped it
    };
    // The starts since the last call (at most the last 4096). Game thread.
    std::vector<Heard> TakeStarts();

    // Samples made so far; any thread.
    std::uint64_t position() const { return mixer_.position(); }
    const Bank& bank() const { return bank_; }

  protected:
    // Game thread, after the mixer was switched: pause or resume the device (paused, it
    // drops whatever it still holds).
    virtual void Paused(bool paused) = 0;

  private:
    static void OnStart(void* self, const Mixer::Started& s);

    const Clock now_;
    const Bank bank_;
    Mixer mixer_;
    std::int64_t block_micros_ = 0;  // device thread: when the block being mixed began
    SpscQueue<Heard, 4096> starts_;
};

}  // namespace sound
