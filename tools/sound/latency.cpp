// How long a cue waits for the block that starts it on the desktop, in real time: the real
// shell, SDL's disk driver at its own pace (a block of 256 samples every 11.6 ms, as a sound
// card takes them), and the opening of level 1 played at about the game's speed.
//   tassik-sound-latency [FRAMES]      prints the figures for docs/performance.md

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "hosti/game.h"
#include "sound/mixer.h"
#include "ui/platform.h"
#include "ui/qt/audio.h"
#include "ui/qt/shell.h"
#include "ui/vkeys.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tassik-latency-" + std::to_string(::getpid()));
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    QApplication app(argc, argv);

    ui::FakePlatform clock(1000);
    auto game = hosti::CreateProgram(clock);
    hosti::TForce& f = game->Force;
    std::vector<ui::qt::Audio::Heard> starts;
    {
        ui::qt::Shell shell;
        shell.AddMainWindow(f);
        ui::qt::Audio* audio = shell.audio();
        if (audio == nullptr || !audio->open()) {
            std::fprintf(stderr, "SDL's disk driver did not open\n");
            return 1;
        }
        f.NewGame1.Click();
        shell.Mirror();
        f.OnKeyDown(ui::VK_SHIFT);
        f.OnKeyUp(ui::VK_SHIFT);
        f.OnKeyDown(ui::VK_UP);
        for (int frame = 0; frame < frames; ++frame) {
            f.OnKeyDown(ui::VK_CONTROL);
            shell.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(41));
            const auto some = audio->TakeStarts();
            starts.insert(starts.end(), some.begin(), some.end());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        audio->Close();
        const auto late = audio->TakeStarts();
        starts.insert(starts.end(), late.begin(), late.end());
    }
    std::filesystem::remove(file);
    if (starts.empty()) {
        std::fprintf(stderr, "no cue reached the device\n");
        return 1;
    }
    std::vector<std::int64_t> waits;
    for (const auto& s : starts)
        waits.push_back(s.waitMicros);
    std::sort(waits.begin(), waits.end());
    std::int64_t sum = 0;
    for (std::int64_t w : waits)
        sum += w;
    const double block = 1000.0 * ui::qt::Audio::kBlock / ui::qt::Audio::kRate;
    const double ahead = 1000.0 * sound::Limiter::kLookAhead / ui::qt::Audio::kRate;
    std::printf(
        "cue to block over %zu cues: mean %.1f ms, median %.1f ms, worst %.1f ms (a block is "
        "%.1f ms); then %.1f ms of look-ahead and the device's own buffer\n",
        waits.size(), double(sum) / double(waits.size()) / 1000.0,
        double(waits[waits.size() / 2]) / 1000.0, double(waits.back()) / 1000.0, block, ahead);
    return 0;
}
