#pragma once

// The window's cues, heard on Windows: the mixer through waveOut (22050 Hz, mono, 16 bits),
// fed by a thread of its own that refills each block the device hands back. With no device
// waveOutOpen fails and the game plays on silent. (XAudio2 is not used: under wine it brings
// the program down where there is no device.) Everything but the device is sound::Output's
// and sound::Stream's, as on every shell.
//
// The Windows shell holds one for its main window: made after the window's elements, Mirror()
// after every handler, destroyed before the window.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/output.h"
#include "sound/stream.h"
#include "ui/element.h"

namespace ui::win32 {

class WaveOutAudio : private sound::Stream {
  public:
    static constexpr int kRate = 22050;
    static constexpr int kBlock = 256;  // samples per device block, 11.6 ms
    static constexpr int kBlocks = 3;   // blocks queued at the device at once

    explicit WaveOutAudio(ui::Window& window);
    ~WaveOutAudio() override;

    bool open() const { return device_ != nullptr; }
    // Follows the window's Sound option: off, every voice stops at once, the blocks already
    // queued at the device are dropped, and the device is paused; on again starts from
    // silence.
    void Mirror() {
        if (output_ != nullptr) output_->Mirror();
    }
    // Stops the device and the feeder for good; returns the samples the mixer made.
    std::uint64_t Close();

    using sound::Stream::position;
    using sound::Stream::TakeStarts;
    using Heard = sound::Stream::Heard;

  private:
    struct Device;
    void Feed();
    void Paused(bool paused) override;

    std::unique_ptr<Device> device_;
    std::thread feeder_;
    std::mutex feeding_;  // held while a block is mixed and written, and while Sound switches
    std::atomic<bool> stop_{false};
    bool paused_ = false;                    // game thread
    std::unique_ptr<sound::Output> output_;  // while the device is open
};

}  // namespace ui::win32
