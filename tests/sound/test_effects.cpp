// The effects as made at start-up: the same bytes everywhere, clean edges, no harsh highs.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "sound/effects.h"
#include "sound/fixed.h"
#include "spectrum.h"

namespace {

// The one number every build must make from the recipes: g++ at any optimisation, mingw
// under wine and emscripten under node give it too. A change to a recipe changes it on
// purpose; write the new number here after listening to the WAV files (tassik-sounds).
constexpr std::uint32_t kTablesHash = 0xF1082EBAu;

TEST(Effects, TheTablesHaveTheirHash) {
    const sound::Bank bank;
    EXPECT_EQ(bank.Hash(), kTablesHash) << std::hex << bank.Hash();
}

TEST(Effects, OneEffectForEachCueOfTheGame) {
    const sound::Bank bank;
    for (const char* name : {"acid", "mine", "cloud", "kill", "bite", "death", "won", "sugar",
                             "bee", "tunnel", "beetle"}) {
        EXPECT_GE(bank.Find(name), 0) << name;
    }
    EXPECT_EQ(bank.size(), 11u);
    EXPECT_EQ(bank.Find("no such"), -1);
}

TEST(Effects, EachStartsAndEndsOnZeroPeaksAtMinus3DbfsAndHasNoHarshHighs) {
    const sound::Bank bank;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const sound::Effect& e = bank[i];
        // Every take of an effect's cycle is held to the same.
        for (std::size_t t = 0; t < e.takes(); ++t) {
            SCOPED_TRACE(std::string(e.name) + " take " + std::to_string(t));
            const std::vector<std::int16_t>& samples = e.samplesOf(t);
            ASSERT_GT(samples.size(), 100u);
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
            int peak = 0;
            for (std::int16_t s : samples)
                peak = std::max(peak, std::abs(int(s)));
            // -3 dBFS is 23197.6 of 32768.
            EXPECT_LE(peak, sound::kEffectPeak);
            EXPECT_GE(peak, sound::kEffectPeak - 1) << "normalised";
            EXPECT_LE(soundtest::LoudestAboveDbfs(samples, 8000, sound::kSampleRate), -50.0);
            // No jump between neighbours that would click: the steepest step stays below what
            // a 5 kHz sine at the effect's peak makes.
            int steepest = 0;
            for (std::size_t k = 1; k < samples.size(); ++k)
                steepest = std::max(steepest, std::abs(samples[k] - samples[k - 1]));
            EXPECT_LT(steepest, int(sound::kEffectPeak * 2 * 3.1416 * 5000 / sound::kSampleRate));
            EXPECT_LT(samples.size(), std::size_t(sound::kSampleRate)) << "short: under a second";
        }
    }
}

// A held Ctrl plays the acid over and over: its takes differ from each other, and none is
// much louder or softer than the first, so the patter keeps its loudness.
TEST(Effects, TheAcidsTakesDifferButKeepItsLoudness) {
    const sound::Bank bank;
    const sound::Effect& acid = bank[static_cast<std::size_t>(bank.Find("acid"))];
    ASSERT_GE(acid.takes(), 3u);
    auto loudness = [&](std::size_t t) {
        double sum = 0;
        for (std::int16_t s : acid.samplesOf(t))
            sum += double(s) * s;
        const double rms = std::sqrt(sum / double(acid.samplesOf(t).size()));
        return 20 * std::log10(rms * acid.levelOf(t) / 32768.0);
    };
    for (std::size_t t = 1; t < acid.takes(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_NE(acid.samplesOf(t), acid.samplesOf(t - 1));
        EXPECT_NEAR(loudness(t), loudness(0), 1.0) << "dB";
    }
}

TEST(Effects, AllTablesFitIn200KB) {
    const sound::Bank bank;
    EXPECT_LT(bank.Bytes(), 200u * 1024u);
}

// The whole-number helpers against the maths library they stand in for.
TEST(Fixed, SineAndPowersOfTwoAreCloseToTheTrueValues) {
    double worst = 0;
    for (std::uint32_t p = 0; p < 4096 * 16; ++p) {
        const std::uint32_t phase = p * 65536u + 12345u;
        const double want = std::sin(2 * 3.14159265358979 * (phase / 4294967296.0));
        worst = std::max(worst, std::fabs(sound::SinQ30(phase) / 1073741824.0 - want));
    }
    EXPECT_LT(worst, 2e-6);
    for (int x = -20 * 65536; x <= 14 * 65536; x += 4099) {
        const double want = std::exp2(x / 65536.0);
        const double got = double(sound::Exp2Q16(x)) / 65536.0;
        EXPECT_NEAR(got, want, want * 2e-5 + 1.0 / 65536) << x;
    }
    EXPECT_EQ(sound::SinQ30(0), 0);
    EXPECT_EQ(sound::SinQ30(0x40000000u), 1 << 30);
    EXPECT_EQ(sound::SinQ30(0xC0000000u), -(1 << 30));
}

}  // namespace
