#pragma once

// The window's cues, heard on Windows: the mixer through waveOut (22050 Hz, mono, 16 bits),
// fed by a thread of its own that refills each block the device hands back. With no device
// waveOutOpen fails and the game plays on silent. (XAudio2 is not used: under wine it brings
// the program down where there is no device.)
//
// The Windows shell holds one for its main window: made after the window's elements, Mirror()
// after every handler (the Sound option pauses the device), destroyed before the window.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/effects.h"
#include "sound/mixer.h"
#include "sound/queue.h"
#include "ui/element.h"

namespace ui::win32 {

class WaveOutAudio {
  public:
    static constexpr int kRate = 22050;
    static constexpr int kBlock = 256;  // samples per device block, 11.6 ms
    static constexpr int kBlocks = 3;   // blocks queued at the device at once

    explicit WaveOutAudio(ui::Window& window);
    ~WaveOutAudio();
    WaveOutAudio(const WaveOutAudio&) = delete;
    WaveOutAudio& operator=(const WaveOutAudio&) = delete;

    bool open() const { return device_ != nullptr; }
    // Follows the window's Sound option: off, every voice stops at once, the blocks already
    // queued at the device are dropped, and the device is paused; on again starts from
    // silence.
    void Mirror();
    // Samples the mixer has made for the device so far; any thread.
    std::uint64_t position() const { return mixer_->position(); }
    // Stops the device and the feeder for good; returns the samples the mixer made.
    std::uint64_t Close();

    // Where each cue started in the stream, for tests: the device thread's log.
    struct Heard {
        int id;
        std::uint64_t at;
        std::int64_t waitMicros;  // from the game's Play to the block that began it
        bool heard;
    };
    std::vector<Heard> TakeStarts();

  private:
    struct Device;
    void Feed();
    static void OnStart(void* self, const sound::Mixer::Started& s);

    ui::Window& window_;
    std::unique_ptr<sound::Bank> bank_;
    std::unique_ptr<sound::Mixer> mixer_;
    std::unique_ptr<Device> device_;
    std::thread feeder_;
    std::mutex feeding_;  // held while a block is mixed and written, and while Sound switches
    std::atomic<bool> stop_{false};
    bool enabled_ = true;
    std::atomic<std::int64_t> block_micros_{0};  // when the block being mixed began
    sound::SpscQueue<Heard, 4096> starts_;
};

}  // namespace ui::win32
