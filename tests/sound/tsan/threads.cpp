// Built with ThreadSanitizer on its own (CMakeLists.txt): the mixer, its queue, the stream
// the desktop devices build on and the SDL device path, each driven from a game thread and a
// device thread at once. A data race ends the program with ThreadSanitizer's report; the
// checks here only make sure that the threads did meet.
//   tassik_sound_tsan      exit 0 when every part ran without a race

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "sound/mixer.h"
#include "sound/stream.h"
#include "ui/qt/audio.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "FAIL %s\n", what);
        ++failures;
    } else {
        std::printf("ok   %s\n", what);
    }
}

// The game's thread pushes and switches Sound while the device's thread renders.
void MixerAndQueue() {
    const sound::Bank bank;
    sound::Mixer m(bank);
    std::atomic<int> seen{0};
    m.onStartContext = &seen;
    m.onStart = [](void* c, const sound::Mixer::Started&) {
        static_cast<std::atomic<int>*>(c)->fetch_add(1, std::memory_order_relaxed);
    };
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<std::int16_t> block(256);
        while (!done.load())
            m.Render(block.data(), 256);
    });
    for (int i = 0; i < 4000; ++i) {
        while (!m.Push(i % static_cast<int>(bank.size())))
            std::this_thread::yield();
        if (i % 400 == 200) {
            m.SetEnabled(false);
            m.SetEnabled(true);
        }
    }
    while (m.position() < 256 * 100)
        std::this_thread::yield();
    done = true;
    device.join();
    Check(seen.load() > 0, "the mixer and its queue between two threads");
}

class ThreadDevice : public sound::Stream {
  public:
    ThreadDevice() : sound::Stream([] { return std::int64_t{0}; }) {}
    void Paused(bool paused) override { paused_.store(paused); }
    std::atomic<bool> paused_{false};
};

// The stream the desktop devices share: starts, switches and the start log on the game's
// thread, blocks on the device's.
void Stream() {
    ThreadDevice d;
    sound::Sink& sink = d;
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<std::int16_t> block(256);
        while (!done.load()) {
            if (!d.paused_.load()) d.Fill(block.data(), 256);
        }
    });
    std::size_t logged = 0;
    for (int i = 0; i < 2000; ++i) {
        sink.Start(i % 11);
        if (i % 500 == 250) {
            sink.Switch(false);
            sink.Switch(true);
        }
        if (i % 64 == 0) logged += d.TakeStarts().size();
        std::this_thread::yield();
    }
    // However late the device's thread began, it takes the last starts before it stops.
    const std::uint64_t at = d.position();
    while (d.position() < at + 256 * 20)
        std::this_thread::yield();
    done = true;
    device.join();
    logged += d.TakeStarts().size();
    Check(logged > 0 && d.position() > 0, "the stream's starts, switches and start log");
}

// The real desktop device: SDL's disk driver running its own thread.
void SdlDevice() {
    const auto file = std::filesystem::temp_directory_path() /
                      ("tassik-tsan-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    ui::Window window;
    std::vector<ui::Cue> cues(sound::Recipes().size());
    for (std::size_t i = 0; i < cues.size(); ++i) {
        cues[i].Name = sound::Recipes()[i].name;
        window.cues.push_back(&cues[i]);
    }
    std::size_t logged = 0;
    bool open = false;
    {
        ui::qt::Audio audio(window);
        open = audio.open();
        for (int i = 0; open && i < 120; ++i) {
            window.Play(cues[static_cast<std::size_t>(i) % cues.size()]);
            if (i % 30 == 15) {
                window.sound = !window.sound;
                audio.Mirror();
            }
            logged += audio.TakeStarts().size();
            // On, the device takes a block or more before the next start; paused, none.
            const std::uint64_t at = audio.position();
            for (int k = 0; window.sound && k < 1000 && audio.position() == at; ++k)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        audio.Close();
        logged += audio.TakeStarts().size();
    }
    std::filesystem::remove(file);
    Check(open && logged > 0, "SDL's device thread and the game's");
}

}  // namespace

int main() {
    MixerAndQueue();
    Stream();
    SdlDevice();
    return failures == 0 ? 0 : 1;
}
