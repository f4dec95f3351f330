#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/effects.h"
#include "sound/mixer.h"
#include "sound/queue.h"
#include "ui/element.h"

namespace ui::qt {
struct Sdl;
}

namespace ui::qt {

// The window's cues, heard: SDL's audio part alone (started on its own, so that where it
// fails the game controllers are not touched) plays the mixer at 22050 Hz, mono, 16 bits,
// in blocks of 256 samples. With no device the game plays on silent, and nothing is printed.
class Audio {
  public:
    static constexpr int kRate = 22050;
    static constexpr int kBlock = 256;

    explicit Audio(ui::Window& window);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Whether a device plays.
    bool open() const { return device_ != 0; }
    // The name of SDL's audio driver in use, empty without one.
    const std::string& driver() const { return driver_; }

    // Samples the mixer has made for the device so far; any thread.
    std::uint64_t position() const { return mixer_->position(); }
    // Stops the device (for good) and says how many samples the mixer made for it.
    std::uint64_t Close();

    // Follows the window's Sound option: off stops every voice at once (on again starts from
    // silence), and the device is paused.
    void Mirror();

    // What the device thread did with each cue, in order: for tests and for the figures.
    struct Heard {
        int id;
        std::uint64_t at;         // sample position of the start in the device's stream
        std::int64_t waitMicros;  // from the game's Play to the block that began it
        bool heard;               // false: the effect's hold-off dropped it
    };
    // The starts since the last call (at most the last 4096). Main thread.
    std::vector<Heard> TakeStarts();
    const sound::Bank& bank() const { return *bank_; }

  private:
    static void Fill(void* self, std::uint8_t* stream, int len);
    static void OnStart(void* self, const sound::Mixer::Started& s);

    ui::Window& window_;
    std::shared_ptr<const Sdl> sdl_;  // held while the device is open
    std::unique_ptr<sound::Bank> bank_;
    std::unique_ptr<sound::Mixer> mixer_;
    std::uint32_t device_ = 0;
    std::string driver_;
    bool enabled_ = true;
    std::atomic<std::int64_t> block_micros_{0};  // when the current block began, device side
    sound::SpscQueue<Heard, 4096> starts_;
};

}  // namespace ui::qt
