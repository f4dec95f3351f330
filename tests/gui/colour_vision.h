#pragma once

// Colours as eyes see them: CIELAB and its plain distance (CIE76), the median colour of a set of
// pixels, and what an eye with one kind of cone missing sees of a colour, after Machado,
// Oliveira and Fernandes (2009), at full severity. The pictures and the window are sRGB.

#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace colour_vision {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array kVisions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                        Vision::Tritanopia};

inline const char* NameOf(Vision v) {
    switch (v) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "?";
}

inline double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline int Encoded(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double e = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(255 * e));
}

// The colour as that eye sees it: the model's matrix applied to linear RGB.
inline QRgb Simulate(QRgb c, Vision v) {
    using M = std::array<std::array<double, 3>, 3>;
    static constexpr M kProtanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static constexpr M kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static constexpr M kTritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    const M* m = v == Vision::Protanopia     ? &kProtanopia
                 : v == Vision::Deuteranopia ? &kDeuteranopia
                 : v == Vision::Tritanopia   ? &kTritanopia
                                             : nullptr;
    if (m == nullptr) return c | 0xff000000u;
    const double in[3] = {Linear(qRed(c)), Linear(qGreen(c)), Linear(qBlue(c))};
    int out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = Encoded((*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}

struct Lab {
    double L, a, b;
};

inline Lab ToLab(QRgb c) {
    const double r = Linear(qRed(c)), g = Linear(qGreen(c)), b = Linear(qBlue(c));
    // sRGB to XYZ under D65, then to CIELAB
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE76: the plain distance in CIELAB.
inline double DeltaE(const Lab& p, const Lab& q) {
    return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b);
}
inline double DeltaE(QRgb p, QRgb q) {
    return DeltaE(ToLab(p), ToLab(q));
}

// The colour in the middle of a set of pixels: the median of each channel.
inline QRgb Median(const std::vector<QRgb>& pixels) {
    std::vector<int> ch[3];
    for (QRgb c : pixels) {
        ch[0].push_back(qRed(c));
        ch[1].push_back(qGreen(c));
        ch[2].push_back(qBlue(c));
    }
    int m[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (ch[i].empty()) return 0;
        std::nth_element(ch[i].begin(), ch[i].begin() + ch[i].size() / 2, ch[i].end());
        m[i] = ch[i][ch[i].size() / 2];
    }
    return qRgb(m[0], m[1], m[2]);
}

// The median of the pixels as that eye sees them.
inline QRgb SeenMedian(const std::vector<QRgb>& pixels, Vision v) {
    std::unordered_map<QRgb, QRgb> known;  // the pictures have few colours
    std::vector<QRgb> seen;
    seen.reserve(pixels.size());
    for (QRgb c : pixels) {
        auto [it, added] = known.try_emplace(c, 0);
        if (added) it->second = Simulate(c, v);
        seen.push_back(it->second);
    }
    return Median(seen);
}

}  // namespace colour_vision
