#pragma once

// The effects are made, not recorded: each is a few layers of tone or filtered noise, written
// down as numbers and turned into samples at start-up.

#include <cstdint>
#include <span>
#include <vector>

namespace sound {

enum class Wave : std::uint8_t {
    Sine,
    Triangle,   // odd harmonics falling as 1/h^2: soft and hollow
    Square,     // odd harmonics falling as 1/h: the retro voice
    Saw,        // every harmonic, falling as 1/h: a buzz
    Noise,      // white noise through a two-pole low-pass at `hz`
    BandNoise,  // white noise through a two-pole band-pass at `hz` (its sharpness `q10`), then
                // the two low-passes at `bandHz`: a wet, vowel-like hiss where `hz` moves
};

// One layer of an effect. Times are in tenths of a millisecond, so that attacks of 1.5 ms can
// be written down; pitches in hertz, sweeps and vibrato in cents (1200 to the octave).
struct Layer {
    Wave wave = Wave::Sine;
    int start = 0;         // when the layer begins, after the effect's start
    int length = 0;        // how long it lasts
    int hz = 440;          // the pitch, or for noise the low-pass cut-off
    int sweepCents = 0;    // the pitch (cut-off) moves this far by the end, exponentially
    int vibratoCents = 0;  // a slow wobble of the pitch, this deep
    int vibratoHz10 = 0;   // and this fast, in tenths of a hertz
    int attack = 50;       // raised-cosine rise
    int decayDb = 40;      // an exponential fall that reaches this many dB down by the end
    int gainPct = 100;     // the layer's share of the effect
    int bandHz = 5000;     // harmonics above this are left out (faded from 4/5 of it)
    int q10 = 30;          // BandNoise: the band-pass's Q, in tenths
};

// The samples of one effect: the layers summed, shaped and normalised to a peak of -3 dBFS.
// Begins and ends on zero.
std::vector<std::int16_t> Synthesise(std::span<const Layer> layers);

// The peak every effect is normalised to: -3 dBFS of 16-bit full scale.
inline constexpr std::int32_t kEffectPeak = 23197;

}  // namespace sound
