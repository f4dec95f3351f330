#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/output.h"
#include "sound/stream.h"
#include "ui/element.h"

namespace ui::qt {
struct Sdl;
}

namespace ui::qt {

// The window's cues, heard: SDL's audio part alone (started on its own, so that where it
// fails the game controllers are not touched) plays the mixer at 22050 Hz, mono, 16 bits,
// in blocks of 256 samples. With no device the game plays on silent, and nothing is printed.
// Everything but the device is sound::Output's and sound::Stream's, as on every shell.
class Audio : private sound::Stream {
  public:
    static constexpr int kRate = 22050;
    static constexpr int kBlock = 256;

    explicit Audio(ui::Window& window);
    ~Audio() override;

    // Whether a device plays.
    bool open() const { return device_ != 0; }
    // The name of SDL's audio driver in use, empty without one.
    const std::string& driver() const { return driver_; }

    using sound::Stream::bank;
    using sound::Stream::position;
    using sound::Stream::TakeStarts;
    using Heard = sound::Stream::Heard;

    // Stops the device (for good) and says how many samples the mixer made for it.
    std::uint64_t Close();

    // Follows the window's Sound option: off stops every voice at once (on again starts from
    // silence), and the device is paused.
    void Mirror() {
        if (output_ != nullptr) output_->Mirror();
    }

  private:
    void Paused(bool paused) override;
    static void OnBlock(void* self, std::uint8_t* stream, int len);

    std::shared_ptr<const Sdl> sdl_;  // held while the device is open
    std::uint32_t device_ = 0;
    std::string driver_;
    std::unique_ptr<sound::Output> output_;  // while the device is open
};

}  // namespace ui::qt
