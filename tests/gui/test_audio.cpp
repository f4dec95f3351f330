// The desktop's sound through SDL: what the shell hands the device is exactly what the mixer
// makes of the game's cues, Sound off hands it silence, and without a device the game plays
// on without a word on stderr.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QMainWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "sound/mixer.h"
#include "tests/core/program_fixture.h"
#include "tests/gui/scoped_env.h"
#include "ui/qt/audio.h"
#include "ui/qt/sdl.h"
#include "ui/qt/shell.h"
#include "ui/vkeys.h"

namespace {

namespace fs = std::filesystem;

using Env = testing_support::ScopedEnv;

std::vector<std::int16_t> ReadSamples(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> s(bytes.size() / 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return s;
}

fs::path TempFile(const std::string& name) {
    return fs::path(testing::TempDir()) / (name + "-" + std::to_string(::getpid()) + ".raw");
}

// Lets the device thread work until it has made `samples`; false after ten seconds.
bool DeviceReaches(const ui::qt::Audio& audio, std::uint64_t samples) {
    for (int i = 0; i < 10000 && audio.position() < samples; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return audio.position() >= samples;
}

// The opening of level 1 as a player makes it: New Game, a mine laid at once, then Ctrl
// held (its repeats before every frame) while the ant walks up, each frame after the device
// has taken another block, so that the starts are spread over the stream.
struct Opening {
    std::vector<ui::qt::Audio::Heard> starts;
    std::uint64_t rendered = 0;
    std::uint64_t off = 0;  // samples made when Sound went off
    std::uint32_t cues = 0;
    bool open = false;
    std::string driver;
};

Opening PlayOpening(bool sound_off) {
    testing_support::Program program;
    hosti::TForce& f = program.f();
    Opening o;
    {
        ui::qt::Shell shell;
        shell.AddMainWindow(f);
        ui::qt::Audio* audio = shell.audio();
        o.open = audio != nullptr && audio->open();
        if (audio != nullptr) o.driver = audio->driver();
        if (sound_off) {
            f.Sound1.Click();
            shell.Mirror();
            if (audio != nullptr) o.off = audio->position();
        }
        f.NewGame1.Click();
        shell.Mirror();
        shell.RunFrame();
        program.KeyDown(ui::VK_SHIFT);
        program.KeyUp(ui::VK_SHIFT);
        program.KeyDown(ui::VK_UP);
        for (int frame = 0; frame < 45; ++frame) {
            program.KeyDown(ui::VK_CONTROL);
            shell.RunFrame();
            if (audio != nullptr && !sound_off) {
                EXPECT_TRUE(DeviceReaches(*audio, audio->position() + 1));
            }
        }
        program.KeyUp(ui::VK_CONTROL);
        // The last drop played out.
        if (audio != nullptr && !sound_off) {
            EXPECT_TRUE(DeviceReaches(*audio, audio->position() + 20000));
        }
        for (const ui::Cue* c : f.cues)
            o.cues += c->plays;
        if (audio != nullptr) {
            // Closing stops the device's thread and its file; what was rendered by then is
            // all there is.
            o.starts = audio->TakeStarts();
            o.rendered = audio->Close();
            auto late = audio->TakeStarts();
            o.starts.insert(o.starts.end(), late.begin(), late.end());
        }
    }
    return o;
}

TEST(DesktopSound, TheDeviceGetsExactlyTheMixersSamplesOfAPlayedOpening) {
    const fs::path file = TempFile("tassik-sound-disk");
    Env env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", file.string());
    env.Set("SDL_DISKAUDIODELAY", "0");
    const Opening o = PlayOpening(false);
    ASSERT_TRUE(o.open) << "SDL's disk driver did not open";
    EXPECT_EQ(o.driver, "disk");

    // The same starts at the same places, mixed again here.
    const sound::Bank bank;
    sound::Mixer m(bank);
    std::vector<std::int16_t> want(static_cast<std::size_t>(o.rendered));
    std::uint64_t at = 0;
    int heard = 0;
    for (const auto& s : o.starts) {
        ASSERT_GE(s.at, at);
        m.Render(want.data() + at, static_cast<int>(s.at - at));
        at = s.at;
        m.Push(s.id);
        heard += s.heard ? 1 : 0;
    }
    m.Render(want.data() + at, static_cast<int>(o.rendered - at));

    const std::vector<std::int16_t> got = ReadSamples(file);
    fs::remove(file);
    // Blocks the device played before the mixer's first one (while it was still paused) are
    // silence; after them comes the mixer's stream, sample for sample. Where it begins is
    // found from the first sound in each, not assumed from the end of the file: how many
    // blocks the device takes while paused, and whether the one being mixed as it closes is
    // still written, is the device thread's business.
    auto firstSound = [](const std::vector<std::int16_t>& s) {
        std::size_t i = 0;
        while (i < s.size() && s[i] == 0)
            ++i;
        return i;
    };
    const std::size_t heardAt = firstSound(got), mixedAt = firstSound(want);
    ASSERT_LT(mixedAt, want.size());
    ASSERT_GE(heardAt, mixedAt);
    const std::size_t lead = heardAt - mixedAt;
    EXPECT_EQ(lead % ui::qt::Audio::kBlock, 0u) << "the stream begins on a block";
    ASSERT_GE(got.size() - lead + ui::qt::Audio::kBlock, want.size()) << "blocks were lost";
    std::size_t differ = 0, compared = 0;
    for (std::size_t i = 0; i < want.size() && lead + i < got.size(); ++i, ++compared)
        differ += got[lead + i] != want[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << "of " << compared << " samples";

    // The opening did sound: the mine, and the drops of the held Ctrl.
    EXPECT_GE(o.starts.size(), 5u);
    EXPECT_EQ(o.starts.size(), o.cues) << "every cue the game played reached the mixer";
    EXPECT_GE(heard, 5);
    int loud = 0;
    for (std::int16_t s : want)
        loud = std::max(loud, std::abs(int(s)));
    EXPECT_GT(loud, 5000);
}

TEST(DesktopSound, SoundOffSendsDigitalSilence) {
    const fs::path file = TempFile("tassik-sound-off");
    Env env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", file.string());
    env.Set("SDL_DISKAUDIODELAY", "0");
    const Opening o = PlayOpening(true);
    ASSERT_TRUE(o.open);
    EXPECT_EQ(o.cues, 0u) << "with Sound off the game plays no cue";
    // The device may have taken any number of blocks before the option was switched off (and
    // finished the one it was mixing); from then on it is paused and the mixer is asked for
    // nothing.
    EXPECT_LE(o.rendered, o.off + ui::qt::Audio::kBlock);
    const std::vector<std::int16_t> got = ReadSamples(file);
    fs::remove(file);
    std::size_t nonzero = 0;
    for (std::int16_t s : got)
        nonzero += s != 0 ? 1 : 0;
    EXPECT_EQ(nonzero, 0u) << "of " << got.size();
}

// Sound off in the middle of the fanfare and straight on again: the device was paused, so no
// block need come between, and the rest of the fanfare must not play when Sound is back. The
// device runs at its own pace here; what is held does not depend on how many blocks it took
// while paused.
TEST(DesktopSound, OffAndOnAgainMidFanfareLeavesSilence) {
    const fs::path file = TempFile("tassik-sound-off-on");
    Env env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", file.string());
    testing_support::Program program;
    hosti::TForce& f = program.f();
    std::uint64_t started = 0, cut = 0;
    {
        ui::qt::Shell shell;
        shell.AddMainWindow(f);
        ui::qt::Audio* audio = shell.audio();
        ASSERT_TRUE(audio != nullptr && audio->open()) << "SDL's disk driver did not open";
        auto waitUntil = [&](std::uint64_t samples) {
            for (int i = 0; i < 2000 && audio->position() < samples; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return audio->position() >= samples;
        };
        f.Play(f.cue.won);
        std::vector<ui::qt::Audio::Heard> starts;
        for (int i = 0; i < 2000 && starts.empty(); ++i) {
            starts = audio->TakeStarts();
            if (starts.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(starts.size(), 1u);
        started = starts[0].at;
        // A tenth of a second of the fanfare's 0.8.
        ASSERT_TRUE(waitUntil(started + 2048));
        cut = audio->position();
        f.Sound1.Click();
        shell.Mirror();
        f.Sound1.Click();
        shell.Mirror();
        ASSERT_TRUE(f.sound);
        ASSERT_TRUE(waitUntil(cut + 20000)) << "the device plays on after Sound came back";
        audio->Close();
    }
    const std::vector<std::int16_t> got = ReadSamples(file);
    fs::remove(file);
    std::size_t first = 0;
    while (first < got.size() && got[first] == 0)
        ++first;
    ASSERT_LT(first, got.size()) << "the fanfare was never heard";
    // The block being mixed when Sound went off may still be finished.
    const std::size_t silentFrom = first + static_cast<std::size_t>(cut - started) + 256;
    ASSERT_GT(got.size(), silentFrom + 15000);
    int before = 0;
    for (std::size_t i = first; i < silentFrom; ++i)
        before = std::max(before, std::abs(int(got[i])));
    EXPECT_GT(before, 5000);
    std::size_t sounding = 0;
    for (std::size_t i = silentFrom; i < got.size(); ++i)
        sounding += got[i] != 0 ? 1 : 0;
    EXPECT_EQ(sounding, 0u) << "samples after Sound came back, of " << got.size() - silentFrom;
}

// A sound card that is not there: the ALSA library complains on stderr as it looks, the
// player's terminal must not show it, and the game runs as ever.
TEST(DesktopSound, NoDeviceGivesARunningSilentGameAndNothingOnStderr) {
    Env env;
    env.Set("SDL_AUDIODRIVER", "alsa");
    env.Set("AUDIODEV", "tassik_no_such_device");
    const fs::path errFile = TempFile("tassik-stderr");
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(errFd, 2);
    ::close(errFd);

    testing_support::Program program;
    hosti::TForce& f = program.f();
    bool open = true;
    {
        ui::qt::Shell shell;
        const auto t0 = std::chrono::steady_clock::now();
        shell.AddMainWindow(f);
        const auto took = std::chrono::steady_clock::now() - t0;
        open = shell.audio()->open();
        // Nothing holds SDL and the libraries it brought for a device that is not there.
        EXPECT_FALSE(ui::qt::SdlIsOpen());
        f.NewGame1.Click();
        shell.Mirror();
        program.KeyDown(ui::VK_CONTROL);
        for (int i = 0; i < 30; ++i)
            shell.RunFrame();
        std::fprintf(stdout, "starting the shell without a device took %lld ms\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    }
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::ifstream in(errFile);
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(errFile);

    EXPECT_FALSE(open);
    EXPECT_GE(f.cue.acid.plays, 1u) << "the game went on playing its cues";
    EXPECT_TRUE(program.gs().game_on);
    EXPECT_EQ(err, "");
}

}  // namespace
