#include "sound/fixed.h"

#include <array>

namespace sound {
namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;  // entries per full turn
constexpr std::int64_t kOne30 = std::int64_t{1} << 30;
constexpr std::int64_t kPiQ30 = 3373259426;  // pi * 2^30

// sin(x) for 0 <= x <= pi/2, x in Q30, by its Taylor series: the terms fall fast enough that
// ten of them leave an error far below one step of Q30.
constexpr std::int64_t SinSeriesQ30(std::int64_t x) {
    const std::int64_t x2 = (x * x) >> 30;
    std::int64_t term = x;
    std::int64_t sum = x;
    for (int k = 1; k <= 10; ++k) {
        term = -((term * x2) >> 30) / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

// One full turn plus a guard entry for the interpolation.
struct SineTable {
    std::array<std::int32_t, kTableSize + 1> v{};
    constexpr SineTable() {
        constexpr int kQuarter = kTableSize / 4;
        for (int i = 0; i <= kQuarter; ++i) {
            // x = (pi/2) * i / quarter
            const std::int64_t x = (kPiQ30 / 2) * i / kQuarter;
            std::int64_t s = i == kQuarter ? kOne30 : SinSeriesQ30(x);
            if (s > kOne30) s = kOne30;
            const auto q = static_cast<std::int32_t>(s);
            v[static_cast<std::size_t>(i)] = q;
            v[static_cast<std::size_t>(2 * kQuarter - i)] = q;
            v[static_cast<std::size_t>(2 * kQuarter + i)] = -q;
            v[static_cast<std::size_t>(4 * kQuarter - i)] = -q;
        }
        v[0] = 0;
        v[2 * kQuarter] = 0;
        v[kTableSize] = 0;
    }
};

constexpr SineTable kSine{};

}  // namespace

std::int32_t SinQ30(std::uint32_t phase) {
    const std::uint32_t i = phase >> (32 - kTableBits);
    const std::uint32_t frac = (phase >> (32 - kTableBits - 16)) & 0xFFFFu;  // Q16
    const std::int64_t a = kSine.v[i];
    const std::int64_t b = kSine.v[i + 1];
    return static_cast<std::int32_t>(a + (((b - a) * frac) >> 16));
}

std::int64_t Exp2Q16(std::int32_t x) {
    // 2^x = 2^n * e^(f ln 2) with n whole and 0 <= f < 1.
    std::int32_t n = x >> 16;  // floor, also for negative x
    const std::int64_t f = x & 0xFFFF;
    constexpr std::int64_t kLn2Q30 = 744261118;
    const std::int64_t y = (f * kLn2Q30) >> 16;  // Q30, below ln 2
    std::int64_t term = kOne30;
    std::int64_t sum = kOne30;
    for (int k = 1; k <= 9; ++k) {
        term = ((term * y) >> 30) / k;
        sum += term;
    }
    // sum is e^(f ln 2) in Q30; the result wants Q16, so shift by 14 - n.
    const int shift = 14 - n;
    if (shift >= 63) return 0;
    if (shift >= 0) return (sum + (std::int64_t{1} << shift >> 1)) >> shift;
    return sum << (-shift);
}

std::uint32_t PhaseStep(std::int64_t milliHz) {
    // 2^32 * f / rate, with f in thousandths of a hertz.
    return static_cast<std::uint32_t>((milliHz << 32) / (std::int64_t{kSampleRate} * 1000));
}

}  // namespace sound
