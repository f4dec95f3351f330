// tassik-sounds: the effects for people to listen to and look at.
//   tassik-sounds --effects DIR          every effect as DIR/NAME.wav, and a table of figures
//   tassik-sounds --busy SECONDS FILE [SEED]   a busy stretch of play, mixed, as a WAV file,
//                                        and how often the limiter had work (the player's
//                                        choices from SEED, 1 by default)
//   tassik-sounds --alone DIR            every effect as the game's mix plays it on its own
//                                        (its level, the limiter), with a second of silence
//                                        before and after, as DIR/NAME.wav: for measuring
//                                        loudness
//   tassik-sounds --repeat NAME MS SECONDS FILE   the effect started every MS milliseconds,
//                                        as a held key starts it (a held Ctrl: acid, 123)
//   tassik-sounds --scenario SCN FILE    a replay scenario's sound, as a WAV file, played on
//                                        until it ends on silence
//   tassik-sounds --schedule SCN FILE    the same as raw 16-bit samples, and on standard
//                                        output each start as "POSITION EFFECT", for
//                                        mixing the same starts elsewhere
// The figures: length, peak and RMS of each effect (RMS of a full-scale sine is -3 dBFS).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "sound/effects.h"
#include "sound/fixed.h"
#include "sound/mixer.h"
#include "sound/wav.h"
#include "tools/sound/play.h"

namespace {

double Db(double v) {
    return v > 0 ? 20.0 * std::log10(v / 32768.0) : -999.0;
}

int Effects(const std::string& dir) {
    const sound::Bank bank;
    std::printf("| effect | length | peak | RMS | mixed at |\n|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const sound::Effect& e = bank[i];
        double sum = 0, peak = 0;
        for (std::int16_t s : e.samples) {
            sum += double(s) * s;
            peak = std::max(peak, std::fabs(double(s)));
        }
        const double rms = std::sqrt(sum / double(e.samples.size()));
        std::printf("| %s | %.0f ms | %.1f dBFS | %.1f dBFS | %.0f %% |\n",
                    std::string(e.name).c_str(),
                    1000.0 * double(e.samples.size()) / sound::kSampleRate, Db(peak), Db(rms),
                    100.0 * e.levelQ15 / 32768.0);
        const std::string path = dir + "/" + std::string(e.name) + ".wav";
        if (!sound::WriteWav(path, e.samples, sound::kSampleRate)) {
            std::fprintf(stderr, "tassik-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("\n%zu effects, %zu bytes of tables, hash %08x\n", bank.size(), bank.Bytes(),
                bank.Hash());
    return 0;
}

int Alone(const std::string& dir) {
    const sound::Bank bank;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        sound::Mixer m(bank);
        std::vector<std::int16_t> out(sound::kSampleRate);
        m.Push(static_cast<int>(i));
        std::vector<std::int16_t> block(256);
        do {
            m.Render(block.data(), 256);
            out.insert(out.end(), block.begin(), block.end());
        } while (m.activeVoices() > 0);
        out.resize(out.size() + sound::kSampleRate, 0);
        const std::string path = dir + "/" + std::string(bank[i].name) + ".wav";
        if (!sound::WriteWav(path, out, sound::kSampleRate)) {
            std::fprintf(stderr, "tassik-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

int Repeat(const char* name, int ms, int seconds, const std::string& path);

void PrintLimited(std::size_t limited, std::size_t blocks) {
    std::printf("the limiter turned the sum down in %zu of %zu blocks (%.1f %%)\n", limited, blocks,
                100.0 * double(limited) / double(std::max<std::size_t>(blocks, 1)));
}

int Write(const std::vector<std::int16_t>& samples, const std::string& path) {
    if (!sound::WriteWav(path, samples, sound::kSampleRate)) {
        std::fprintf(stderr, "tassik-sounds: cannot write %s\n", path.c_str());
        return 1;
    }
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    std::printf("%s: %zu samples, peak %d (%.1f dBFS)\n", path.c_str(), samples.size(), peak,
                Db(peak));
    return 0;
}

int Repeat(const char* name, int ms, int seconds, const std::string& path) {
    const sound::Bank bank;
    const int id = bank.Find(name);
    if (id < 0 || ms <= 0 || seconds <= 0) {
        std::fprintf(stderr, "tassik-sounds: no effect %s\n", name);
        return 2;
    }
    sound::Mixer m(bank);
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds) * sound::kSampleRate);
    const std::size_t every = static_cast<std::size_t>(ms) * sound::kSampleRate / 1000;
    for (std::size_t at = 0; at < out.size(); at += every) {
        m.Push(id);
        m.Render(out.data() + at, static_cast<int>(std::min(every, out.size() - at)));
    }
    return Write(out, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--effects") == 0) return Effects(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--alone") == 0) return Alone(argv[2]);
    if (argc == 6 && std::strcmp(argv[1], "--repeat") == 0)
        return Repeat(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--busy") == 0) {
        const sound::Bank bank;
        const int seconds = std::atoi(argv[2]);
        const std::uint64_t seed = argc == 5 ? std::strtoull(argv[4], nullptr, 10) : 1;
        const soundtool::Busy busy = soundtool::BusyPlay(bank, seconds, seed);
        std::printf("%d cues; mixing took %.2f ms for %d s of sound: %.4f %% of a core\n",
                    busy.cues, double(busy.mixNanos) / 1e6, seconds,
                    100.0 * double(busy.mixNanos) / (1e9 * seconds));
        PrintLimited(busy.limitedBlocks, busy.blocks);
        return Write(busy.samples, argv[3]);
    }
    const bool schedule = argc == 4 && std::strcmp(argv[1], "--schedule") == 0;
    if (schedule || (argc == 4 && std::strcmp(argv[1], "--scenario") == 0)) {
        std::ifstream in(argv[2]);
        if (!in) {
            std::fprintf(stderr, "tassik-sounds: cannot read %s\n", argv[2]);
            return 2;
        }
        const sound::Bank bank;
        replay::Session session;
        soundtool::Recorder rec(session, bank);
        if (schedule) {
            rec.mixer().onStart = [](void*, const sound::Mixer::Started& st) {
                std::printf("%llu %d\n", static_cast<unsigned long long>(st.at), st.id);
            };
        }
        std::string line, error;
        replay::Event e;
        while (std::getline(in, line)) {
            if (replay::ParseLine(line, e, error) == replay::ParseResult::Event) rec.Play(e);
        }
        rec.Finish();
        if (!schedule) {
            PrintLimited(rec.limitedBlocks(), rec.blocks());
            return Write(rec.samples(), argv[3]);
        }
        std::FILE* f = std::fopen(argv[3], "wb");
        if (f == nullptr) return 1;
        for (std::int16_t v : rec.samples()) {
            const auto u = static_cast<std::uint16_t>(v);
            std::fputc(u & 0xFF, f);
            std::fputc(u >> 8, f);
        }
        return std::fclose(f) == 0 ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: tassik-sounds --effects DIR | --alone DIR | --busy SECONDS FILE [SEED] | "
                 "--repeat NAME MS SECONDS FILE | "
                 "--scenario SCN FILE | "
                 "--schedule SCN FILE\n");
    return 2;
}
