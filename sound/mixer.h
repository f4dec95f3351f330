#pragma once

// The mixer: the game's thread hands it effect ids, the audio device's thread asks it for
// samples. Voices of one effect are capped and spaced out, the sum goes through a look-ahead
// limiter, and every step is whole-number arithmetic, so a given sequence of starts gives the
// same bytes everywhere.

#include <array>
#include <atomic>
#include <cstdint>

#include "sound/effects.h"
#include "sound/queue.h"

namespace sound {

// Where a limiter starts to pull the sum down: -1 dBFS.
inline constexpr std::int32_t kLimit = 29204;

// A look-ahead limiter: the output is delayed by kLookAhead samples, long enough to lower the
// gain smoothly before a peak arrives, so no sample ever passes kLimit and nothing is clipped.
class Limiter {
  public:
    static constexpr int kLookAhead = 64;  // 2.9 ms
    Limiter() { need_.fill(65536); }
    // Takes one sample of the sum, gives the limited sample kLookAhead samples older.
    std::int32_t Step(std::int32_t in);
    void Reset() { *this = Limiter{}; }
    // The lowest gain used so far, Q16: 65536 when the limiter never acted.
    std::int32_t lowestGain() const { return lowest_; }
    // How many samples it has turned down so far.
    std::uint64_t limitedSamples() const { return limited_; }

  private:
    std::array<std::int32_t, kLookAhead + 1> delay_{};
    std::array<std::int32_t, kLookAhead + 1> need_{};  // gain each sample needs, Q16
    int pos_ = 0;
    int loud_ = 0;  // samples in the window that need less than unity gain
    std::int32_t gain_ = 65536;
    std::int32_t lowest_ = 65536;
    std::uint64_t limited_ = 0;
};

class Mixer {
  public:
    static constexpr int kVoices = 16;

    explicit Mixer(const Bank& bank);

    // Game thread: start effect `id` with the next block. `stamp` is returned with the start
    // (a time of the caller's choosing, for measuring the delay). False when the queue is full.
    bool Push(int id, std::uint32_t stamp = 0);

    // Device thread: the next `n` samples.
    void Render(std::int16_t* out, int n);

    // Game thread. Off stops every voice and forgets every start not yet taken, at once:
    // whether or not a block is mixed before it comes on again, the first block after it
    // begins from silence. While off the blocks are silence without any mixing. (A paused
    // device asks for no block at all, so the voices cannot wait for the next Render to go.)
    void SetEnabled(bool on);
    bool enabled() const { return (era_.load(std::memory_order_relaxed) & 1u) == 0; }

    // What happened to starts: for the device thread's caller, right after Render.
    struct Started {
        int id;
        std::uint64_t at;  // sample position where it began (or would have)
        std::uint32_t stamp;
        bool heard;  // false: dropped by the hold-off
    };
    // Called from Render, on the device thread, for each start taken from the queue.
    void (*onStart)(void* context, const Started&) = nullptr;
    void* onStartContext = nullptr;

    // Samples made so far; any thread may read it.
    std::uint64_t position() const { return position_.load(std::memory_order_relaxed); }
    const Limiter& limiter() const { return limiter_; }
    int activeVoices() const;

  private:
    struct Voice {
        int id = -1;
        std::uint32_t pos = 0;
        std::uint64_t started = 0;
        const std::vector<std::int16_t>* samples = nullptr;  // the take it plays
        std::int32_t levelQ15 = 0;
    };
    struct Request {
        std::int16_t id;
        std::uint32_t stamp;
        std::uint32_t era;  // the switch count when it was pushed
    };
    void Begin(const Request& r);
    void Silence();

    const Bank& bank_;
    SpscQueue<Request, 64> queue_;
    // Every switch of Sound counts one, so an odd count is off: a Render that finds the count
    // moved drops the voices and the limiter's memory of them, and every start pushed before
    // the switch. One number, so that the state and the count are never seen apart.
    std::atomic<std::uint32_t> era_{0};
    std::uint32_t rendered_era_ = 0;  // device thread
    std::array<Voice, kVoices> voices_{};
    std::array<std::uint64_t, kMaxEffects> last_start_{};
    std::array<bool, kMaxEffects> ever_started_{};
    std::array<std::uint8_t, kMaxEffects> next_take_{};  // of each effect's cycle
    std::atomic<std::uint64_t> position_{0};
    Limiter limiter_;
};

}  // namespace sound
