#pragma once

// Measuring effects in the tests: the loudest short stretch of sound above a frequency.

#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace soundtest {

inline void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * std::numbers::pi / double(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t j = 0; j < len / 2; ++j) {
                const auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// The level, in dBFS (a full-scale sine is 0 dBFS), of everything above `hz` in the loudest
// window of 1024 samples (46 ms, Hann, a quarter apart) of `s` at `rate`.
inline double LoudestAboveDbfs(std::span<const std::int16_t> s, double hz, int rate) {
    constexpr std::size_t kN = 1024;
    double worst = 0;
    double windowPower = 0;
    std::vector<double> win(kN);
    for (std::size_t i = 0; i < kN; ++i) {
        win[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(kN));
        windowPower += win[i] * win[i];
    }
    for (std::size_t at = 0; at == 0 || at + kN / 2 < s.size(); at += kN / 4) {
        std::vector<std::complex<double>> a(kN);
        for (std::size_t i = 0; i < kN && at + i < s.size(); ++i)
            a[i] = double(s[at + i]) * win[i];
        Fft(a);
        double power = 0;
        for (std::size_t k = 1; k < kN / 2; ++k) {
            if (double(k) * rate / double(kN) > hz) power += 2 * std::norm(a[k]);
        }
        worst = std::max(worst, power / (double(kN) * windowPower));  // mean square
    }
    const double fullScaleSine = 32768.0 * 32768.0 / 2;
    return worst > 0 ? 10 * std::log10(worst / fullScaleSine) : -300;
}

}  // namespace soundtest
