#pragma once

// Whole-number arithmetic for the synthesiser. No floating point and no maths library: the
// same bytes come out of every compiler at every optimisation, so the effects can be checked
// against one hash on the desktop, in the browser and on Windows.

#include <cstdint>

namespace sound {

inline constexpr int kSampleRate = 22050;

// Angles are 32-bit phases: 2^32 is a full turn.
// Sine of a phase, in Q30 (1.0 is 2^30), read from a table with linear interpolation.
std::int32_t SinQ30(std::uint32_t phase);
inline std::int32_t CosQ30(std::uint32_t phase) {
    return SinQ30(phase + 0x40000000u);
}

// 2 to the power x, x and the result in Q16. Accurate to a few parts in a million over the
// range the synthesiser uses (about -24 .. 14).
std::int64_t Exp2Q16(std::int32_t x);

// The phase step per sample of a tone of `milliHz` thousandths of a hertz.
std::uint32_t PhaseStep(std::int64_t milliHz);

// A small, fast generator of white noise; the same sequence on every machine.
struct Noise {
    std::uint32_t state = 0x6A09E667u;
    // A uniform value in -32768 .. 32767.
    std::int32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<std::int32_t>(state >> 16) - 32768;
    }
};

}  // namespace sound
