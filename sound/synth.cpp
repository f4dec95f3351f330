#include "sound/synth.h"

#include <algorithm>

#include "sound/fixed.h"

namespace sound {
namespace {

constexpr std::int64_t kOne30 = std::int64_t{1} << 30;
constexpr std::uint32_t kHalfTurn = 0x80000000u;

int Samples(int tenthsOfMs) {
    return static_cast<int>(std::int64_t{tenthsOfMs} * kSampleRate / 10000);
}

// The harmonic h of a wave, in Q15 of the fundamental; 0 where the wave has none.
std::int32_t HarmonicQ15(Wave wave, int h) {
    switch (wave) {
        case Wave::Sine:
            return h == 1 ? 32768 : 0;
        case Wave::Triangle:
            if (h % 2 == 0) return 0;
            return ((h / 2) % 2 == 0 ? 32768 : -32768) / (h * h);
        case Wave::Square:
            return h % 2 == 0 ? 0 : 32768 / h;
        case Wave::Saw:
            return 32768 / h;
        case Wave::Noise:
        case Wave::BandNoise:
            break;
    }
    return 0;
}

// A raised-cosine step from 0 to 1 as `t` goes from 0 to `n`, in Q30.
std::int64_t RiseQ30(std::int64_t t, std::int64_t n) {
    if (n <= 0 || t >= n) return kOne30;
    const auto phase = static_cast<std::uint32_t>((t * kHalfTurn) / n);
    return (kOne30 - CosQ30(phase)) / 2;
}

// A two-pole low-pass (the bilinear transform of a Butterworth pair, so the response falls to
// nothing at the top of the band), coefficients and state in whole numbers.
struct LowPass {
    static constexpr int kShift = 28;
    std::int64_t b0 = 0, b1 = 0, a1 = 0, a2 = 0;
    std::int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Tune(std::int64_t milliHz) {
        const std::uint32_t w0 = PhaseStep(milliHz);  // 2 pi fc / rate as a phase
        const std::int64_t cosw = CosQ30(w0);
        const std::int64_t sinw = SinQ30(w0);
        // alpha = sin(w0) / (2 Q) with Q = 1/sqrt(2): sin(w0) * 0.70710678
        const std::int64_t alpha = (sinw * 759250125) >> 30;
        const std::int64_t a0 = kOne30 + alpha;
        auto norm = [a0](std::int64_t c) { return (c << (kShift - 2)) / (a0 >> 2); };
        b0 = norm((kOne30 - cosw) / 2);
        b1 = 2 * b0;
        a1 = norm(-2 * cosw);
        a2 = norm(kOne30 - alpha);
    }
    // Input and output with 8 extra bits of precision below Q15.
    std::int64_t Step(std::int64_t x) {
        const std::int64_t y = (b0 * (x + x2) + b1 * x1 - a1 * y1 - a2 * y2) >> kShift;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A two-pole band-pass with a peak gain of one at its centre, in whole numbers like LowPass.
struct BandPass {
    static constexpr int kShift = 28;
    std::int64_t b0 = 0, a1 = 0, a2 = 0;
    std::int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Tune(std::int64_t milliHz, int q10) {
        const std::uint32_t w0 = PhaseStep(milliHz);
        const std::int64_t cosw = CosQ30(w0);
        const std::int64_t sinw = SinQ30(w0);
        // alpha = sin(w0) / (2 Q)
        const std::int64_t alpha = sinw * 10 / (2 * std::max(q10, 1));
        const std::int64_t a0 = kOne30 + alpha;
        auto norm = [a0](std::int64_t c) { return (c << (kShift - 2)) / (a0 >> 2); };
        b0 = norm(alpha);
        a1 = norm(-2 * cosw);
        a2 = norm(kOne30 - alpha);
    }
    std::int64_t Step(std::int64_t x) {
        const std::int64_t y = (b0 * (x - x2) - a1 * y1 - a2 * y2) >> kShift;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Adds one layer into `mix` (Q30 units of full scale).
void AddLayer(const Layer& l, std::vector<std::int64_t>& mix) {
    const int first = Samples(l.start);
    const int n = Samples(l.length);
    if (n < 2) return;
    if (mix.size() < static_cast<std::size_t>(first + n)) mix.resize(first + n, 0);

    const int attack = std::max(1, Samples(l.attack));
    const int release = std::max(2, n * 8 / 100);
    const int releaseFrom = n - release;
    // Exponent of the decay, Q16 per whole layer: dB / 6.0206 octaves of level.
    const std::int64_t decayQ16 = std::int64_t{l.decayDb} * 65536 * 10000 / 60206;
    const std::int64_t bandMilliHz = std::int64_t{l.bandHz} * 1000;
    const std::int64_t fadeFrom = bandMilliHz * 4 / 5;
    const std::uint32_t vibratoStep = PhaseStep(std::int64_t{l.vibratoHz10} * 100);

    std::uint32_t phase = 0, vibratoPhase = 0;
    Noise noise;
    LowPass lp1, lp2;
    BandPass bp;
    if (l.wave == Wave::BandNoise) {
        lp1.Tune(bandMilliHz);
        lp2.Tune(bandMilliHz);
    }
    std::int64_t milliHz = 0;
    for (int t = 0; t < n; ++t) {
        // Pitch: an exponential sweep plus the vibrato, in cents, every 8 samples.
        if (t % 8 == 0) {
            std::int64_t cents = std::int64_t{l.sweepCents} * t / n;
            cents += (std::int64_t{l.vibratoCents} * SinQ30(vibratoPhase)) >> 30;
            const std::int64_t ratio = Exp2Q16(static_cast<std::int32_t>(cents * 65536 / 1200));
            milliHz = (std::int64_t{l.hz} * 1000 * ratio) >> 16;
            if (l.wave == Wave::Noise) {
                lp1.Tune(milliHz);
                lp2.Tune(milliHz);
            } else if (l.wave == Wave::BandNoise) {
                bp.Tune(milliHz, l.q10);
            }
        }
        vibratoPhase += vibratoStep;

        std::int64_t value = 0;  // Q15
        if (l.wave == Wave::Noise) {
            // Two of the two-pole sections: what is left above 8 kHz is far below hearing.
            value = lp2.Step(lp1.Step(std::int64_t{noise.Next()} << 8)) >> 8;
        } else if (l.wave == Wave::BandNoise) {
            value = lp2.Step(lp1.Step(bp.Step(std::int64_t{noise.Next()} << 8))) >> 8;
        } else {
            phase += PhaseStep(milliHz);
            std::int64_t acc = 0;  // Q30
            for (int h = 1;; ++h) {
                const std::int64_t hf = milliHz * h;
                if (hf >= bandMilliHz) break;
                const std::int32_t amp = HarmonicQ15(l.wave, h);
                if (amp == 0) continue;
                std::int64_t a = amp;
                if (hf > fadeFrom) a = a * (bandMilliHz - hf) / (bandMilliHz - fadeFrom);
                acc += (std::int64_t{SinQ30(phase * static_cast<std::uint32_t>(h))} >> 15) * a;
            }
            value = acc >> 15;
        }

        std::int64_t env = RiseQ30(t, attack);
        env = (env * Exp2Q16(static_cast<std::int32_t>(-decayQ16 * t / n))) >> 16;
        if (t >= releaseFrom) {
            env = (env * (kOne30 - RiseQ30(t - releaseFrom, release - 1))) >> 30;
        }
        mix[static_cast<std::size_t>(first + t)] += ((value * env) >> 15) * l.gainPct / 100;
    }
}

}  // namespace

std::vector<std::int16_t> Synthesise(std::span<const Layer> layers) {
    std::vector<std::int64_t> mix;
    for (const Layer& l : layers)
        AddLayer(l, mix);
    std::int64_t peak = 1;
    for (std::int64_t v : mix)
        peak = std::max(peak, v < 0 ? -v : v);
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(mix[i] * kEffectPeak / peak);
    return out;
}

}  // namespace sound
