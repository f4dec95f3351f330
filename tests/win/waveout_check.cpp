// The Windows output on its own, for wine: a window with the game's cues, the opening of
// level 1 as cues at the game's pace (a mine, then a drop every 200 ms while Ctrl is held),
// then the mixer's own samples for the same starts written beside what the device got.
//   waveout_check.exe EXPECTED.raw [off]   exit 0 and "open" or "no device" on standard output;
//   with "off" the window's Sound option is off from the start.
//   waveout_check.exe EXPECTED.raw offon   the fanfare, and a tenth of a second into it Sound
//   off and straight on again; prints how much of the fanfare the mixer had made by then
//   (its first samples, up to the limiter's look-ahead, being silence) and how long it is

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sound/effects.h"
#include "sound/mixer.h"
#include "ui/win32/audio.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const std::string mode = argc == 3 ? argv[2] : "";
    ui::Window window;
    window.sound = mode != "off";
    std::vector<ui::Cue> cues(sound::Recipes().size());
    for (std::size_t i = 0; i < cues.size(); ++i) {
        cues[i].Name = sound::Recipes()[i].name;
        window.cues.push_back(&cues[i]);
    }
    auto cue = [&](const char* name) {
        for (ui::Cue& c : cues)
            if (c.Name == name) window.Play(c);
    };

    ui::win32::WaveOutAudio audio(window);
    if (!audio.open()) {
        cue("mine");  // a game without a device plays on
        std::printf("no device\n");
        return 0;
    }
    if (mode == "offon") {
        Sleep(100);
        const std::uint64_t from = audio.position();
        cue("won");
        for (int i = 0; i < 2000 && audio.position() < from + 2048 + 256; ++i)
            Sleep(5);
        const std::uint64_t cut = audio.position();
        window.sound = false;
        audio.Mirror();
        window.sound = true;
        audio.Mirror();
        Sleep(1200);
        audio.Close();
        const auto starts = audio.TakeStarts();
        if (starts.size() != 1) return 1;
        const std::uint64_t made = cut - starts[0].at - sound::Limiter::kLookAhead;
        std::printf(
            "open: made %llu won %zu\n", static_cast<unsigned long long>(made),
            sound::Bank()[static_cast<std::size_t>(sound::Bank().Find("won"))].samples.size());
        return 0;
    }
    Sleep(100);
    cue("mine");
    for (int i = 0; i < 10; ++i) {
        Sleep(200);
        cue("acid");
        if (i == 6) cue("kill");
    }
    Sleep(400);
    const std::uint64_t made = audio.Close();
    const auto starts = audio.TakeStarts();

    const sound::Bank bank;
    sound::Mixer m(bank);
    std::vector<std::int16_t> want(static_cast<std::size_t>(made));
    std::uint64_t at = 0;
    for (const auto& s : starts) {
        m.Render(want.data() + at, static_cast<int>(s.at - at));
        at = s.at;
        m.Push(s.id);
    }
    m.Render(want.data() + at, static_cast<int>(made - at));
    std::FILE* f = std::fopen(argv[1], "wb");
    if (f == nullptr) return 1;
    std::fwrite(want.data(), 2, want.size(), f);
    std::fclose(f);
    long long sum = 0, worst = 0;
    for (const auto& s : starts) {
        sum += s.waitMicros;
        worst = s.waitMicros > worst ? s.waitMicros : worst;
    }
    // What a cue waits for the block that starts it; the device holds kBlocks - 1 blocks
    // ahead of that one, and the limiter looks 64 samples ahead.
    std::printf("open: %zu starts, %llu samples, cue to block mean %.1f ms worst %.1f ms\n",
                starts.size(), static_cast<unsigned long long>(made),
                starts.empty() ? 0.0 : double(sum) / double(starts.size()) / 1000.0,
                double(worst) / 1000.0);
    return 0;
}
