// tassik-sounds: the effects for people to listen to and look at.
//   tassik-sounds --effects DIR          every effect as DIR/NAME.wav, and a table of figures
//   tassik-sounds --busy SECONDS FILE    a busy stretch of play, mixed, as a WAV file
//   tassik-sounds --scenario SCN FILE    a replay scenario's sound, as a WAV file
//   tassik-sounds --schedule SCN FILE    the same as raw 16-bit samples, and on standard
//                                        output each start as "POSITION EFFECT", for
//                                        mixing the same starts elsewhere
// The figures: length, peak and RMS of each effect (RMS of a full-scale sine is -3 dBFS).

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "sound/effects.h"
#include "sound/fixed.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--effects") == 0) return Effects(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--busy") == 0) {
        const sound::Bank bank;
        int cues = 0;
        std::int64_t ns = 0;
        const int seconds = std::atoi(argv[2]);
        const auto samples = soundtool::BusyPlay(bank, seconds, 1, &cues, &ns);
        std::printf("%d cues; mixing took %.2f ms for %d s of sound: %.4f %% of a core\n", cues,
                    double(ns) / 1e6, seconds, 100.0 * double(ns) / (1e9 * seconds));
        return Write(samples, argv[3]);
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
        if (!schedule) return Write(rec.samples(), argv[3]);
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
                 "usage: tassik-sounds --effects DIR | --busy SECONDS FILE | --scenario SCN FILE | "
                 "--schedule SCN FILE\n");
    return 2;
}
