#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace paint {
namespace {

struct RampDef {
    Ramp ramp;
    std::vector<QRgb> tones;
};

// clang-format off
const std::vector<RampDef>& Ramps() {
    static const std::vector<RampDef> ramps = {
        {Ramp::Grey, {0x000000, 0x141414, 0x242424, 0x343434, 0x444444, 0x545454, 0x646464, 0x747474,
                      0x888888, 0x9c9c9c, 0xb0b0b0, 0xc4c4c4, 0xd4d4d4, 0xe4e4e4, 0xf2f2f2, 0xffffff}},
        {Ramp::Red, {0x3a0804, 0x6a1006, 0x9a1a0a, 0xc42a12, 0xe04a22, 0xf27a46, 0xffb088}},
        {Ramp::DarkRed, {0x240604, 0x420c08, 0x601610, 0x80241a, 0xa43c2c, 0xc86450}},
        {Ramp::Brown, {0x2a1608, 0x4a2a10, 0x6e4018, 0x925a24, 0xb47838, 0xd49c5c, 0xecc48c}},
        {Ramp::DarkBrown, {0x180c04, 0x2c1a0c, 0x402814, 0x563820, 0x704c30, 0x8e6a4c}},
        {Ramp::Sand, {0x6e5630, 0x8a6e40, 0xa2884f, 0xb89c5e, 0xc8ae6e, 0xd6be80, 0xe2cc94,
                      0xeedcaa, 0xf6eac4}},
        {Ramp::Grass, {0x0e2a08, 0x163c0c, 0x1e5010, 0x286414, 0x32781a, 0x3e8c20, 0x4ca028,
                       0x5eb434, 0x6cbc3e, 0x7ac44a}},
        // the ground of the sand level: sand in the shade of the afternoon. White letters and
        // the black counters both lie on it, so its body tone (the fifth) sits where both
        // keep 4.5:1, and its lightest grains stay well below their white
        {Ramp::Dune, {0x463517, 0x594420, 0x6c562c, 0x7d6437, 0x8b7241, 0x9e834e, 0xab925b,
                      0xb69e67, 0xc0a772}},
        {Ramp::Olive, {0x3a3a10, 0x5a5a18, 0x7a7a24, 0x9a9830, 0xbab448}},
        {Ramp::Yellow, {0x4a3a00, 0x7a6000, 0xa88400, 0xd0a800, 0xecc800, 0xffe020, 0xfff060,
                        0xfffab0}},
        {Ramp::Toxic, {0x203008, 0x3c5410, 0x5c7c14, 0x80a41c, 0xa4c828, 0xc4e040, 0xdcf070,
                       0xf0ffb0}},
        {Ramp::Water, {0x0c1e3c, 0x143060, 0x1e4a84, 0x2c66a4, 0x4486c4, 0x68a8dc, 0x9acaee,
                       0xd4eeff}},
        {Ramp::TileBlue, {0x506c84, 0x6c8aa2, 0x86a4bc, 0x9cbad0, 0xb0ccde, 0xc2daea, 0xd6e8f4,
                          0xeaf4fc}},
        // the bathroom floor: blue glazed tiles of a middle tone (the fifth), where white
        // letters and the black counters both keep 4.5:1
        {Ramp::Tile, {0x1e3448, 0x2a4660, 0x365874, 0x426884, 0x507a97, 0x5a86a2, 0x6692ac,
                      0x76a0b8}},
        // old bricks weathered to a dusky plum brown: no red ant is lost on them; the fifth
        // tone is the face of a brick, where white letters and the black counters both keep
        // 4.5:1
        {Ramp::Brick, {0x422f35, 0x533b42, 0x644a4e, 0x75595b, 0x8f6d6f, 0x9c7877, 0xa37f7d,
                       0xb28c88, 0xbf9992}},
        // joints of a grey lime: the lightest as light as a brick's face, so a word over a
        // joint keeps the contrast it has over the bricks, and never so dark that black
        // letters over them break up
        {Ramp::Mortar, {0x48433e, 0x544e48, 0x605952, 0x6c645c, 0x7d746b}},
        {Ramp::Wood, {0x3a1e0a, 0x522c10, 0x6a3c16, 0x82501e, 0xa2692a, 0xb07834, 0xc48c44,
                      0xd6a058, 0xe6b872, 0xf2d094}},
        {Ramp::Stone, {0x2a2824, 0x423e38, 0x5a554c, 0x726c60, 0x8a8374, 0xa29a8a, 0xbab2a0,
                       0xd2cab8, 0xe8e2d2}},
        {Ramp::Bun, {0x5a2e0c, 0x7e4412, 0xa25e1c, 0xc07a2c, 0xd89a48, 0xe8b870, 0xf4d498}},
        // the puddles of level 4: a murky, poisonous green, darkest at the rim
        {Ramp::Slime, {0x101c06, 0x1a2c08, 0x24400c, 0x305412, 0x3e6818, 0x4e7e20, 0x64942c,
                       0x80aa3c}},
        {Ramp::Blue, {0x0a0a30, 0x141c5c, 0x203088, 0x3048b0, 0x4c68d0, 0x7890e4, 0xa8b8f4}},
        {Ramp::Purple, {0x3c0c3c, 0x6a1a6a, 0x9a2c8e, 0xc84ab0}},
        {Ramp::Flesh, {0x6a2a1a, 0x8e3e26, 0xb05a3a}},
        // bottle glass: blue-green, darkest where the light crosses most glass, at the rim;
        // the fifth tone as light as the tiles, so the floor seen through the glass keeps the
        // lightness the texts over it need
        {Ramp::Glass, {0x08261e, 0x0e3a2e, 0x165240, 0x206a54, 0x2f8369, 0x4aa288, 0x70bea6,
                       0xa2dac8, 0xd6f6ec}},
        // the poison gas: a sulphurous yellow green, lighter and yellower than the lawn and
        // the slime, tones that no ground, obstacle or creature has
        {Ramp::Gas, {0x6a8e1e, 0x82a626, 0x9cbc30, 0xb4d03e, 0xcade52, 0xdcea6e, 0xeaf496,
                     0xf6fccc}},
        // the acid drop: a glowing chartreuse that no ground has, so a 2x2 dot shows even on
        // the lightest grass; nothing else is painted in it
        {Ramp::Acid, {0xb4f000, 0xd8ff00, 0xf0ff40}},
        // the player's ant in clear colours: a chalk white that stands apart from every ground
        // and every enemy by its lightness alone, whatever colours an eye tells apart; made of
        // the greys' own tones, so that no other picture snaps to anything new
        {Ramp::Chalk, {0x9c9c9c, 0xc4c4c4, 0xd4d4d4, 0xf2f2f2, 0xf2f2f2, 0xffffff, 0xffffff}},
        {Ramp::System, {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                        0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff,
                        0x00ffff, 0xffffff}},
    };
    return ramps;
}
// clang-format on

const std::vector<QRgb>& TonesOf(Ramp r) {
    for (const RampDef& d : Ramps()) {
        if (d.ramp == r) return d.tones;
    }
    return Ramps().front().tones;
}

// Distance weighted the way the eye weighs red, green and blue ("redmean").
int Distance(QRgb a, QRgb b) {
    const int rm = (qRed(a) + qRed(b)) / 2;
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return ((512 + rm) * dr * dr >> 8) + 4 * dg * dg + ((767 - rm) * db * db >> 8);
}

}  // namespace

int RampSize(Ramp r) {
    return static_cast<int>(TonesOf(r).size());
}

QRgb Tone(Ramp r, int i) {
    const std::vector<QRgb>& t = TonesOf(r);
    if (i < 0) i = 0;
    if (i >= static_cast<int>(t.size())) i = static_cast<int>(t.size()) - 1;
    return 0xff000000u | t[static_cast<size_t>(i)];
}

QRgb Shade(Ramp r, double t) {
    const int n = RampSize(r);
    return Tone(r, static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * (n - 1))));
}

QRgb Blend(Ramp r, double t) {
    const int n = RampSize(r);
    const double f = std::clamp(t, 0.0, 1.0) * (n - 1);
    const int i = std::min(static_cast<int>(f), n - 2);
    const double w = f - i;
    const QRgb a = Tone(r, i);
    const QRgb b = Tone(r, i + 1);
    auto mix = [w](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * w)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

const std::vector<QRgb>& Palette() {
    static const std::vector<QRgb> all = [] {
        std::vector<QRgb> v;
        for (const RampDef& d : Ramps()) {
            for (QRgb c : d.tones) {
                const QRgb full = 0xff000000u | c;
                if (std::find(v.begin(), v.end(), full) == v.end()) v.push_back(full);
            }
        }
        return v;
    }();
    return all;
}

QRgb Snap(QRgb c) {
    static std::unordered_map<QRgb, QRgb> cache;
    const QRgb key = c | 0xff000000u;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // The gas and the acid are only ever painted with their own tones: nothing else may snap
    // into them, or a cloud or a drop would no longer stand apart from what it lies on.
    if (InPalette(key)) {
        cache.emplace(key, key);
        return key;
    }
    static const std::vector<QRgb> open = [] {
        std::vector<QRgb> v;
        const std::vector<QRgb>& gas = TonesOf(Ramp::Gas);
        const std::vector<QRgb>& acid = TonesOf(Ramp::Acid);
        for (QRgb p : Palette()) {
            const QRgb c = p & 0xffffffu;
            if (std::find(gas.begin(), gas.end(), c) == gas.end() &&
                std::find(acid.begin(), acid.end(), c) == acid.end())
                v.push_back(p);
        }
        return v;
    }();
    QRgb best = open.front();
    int bestd = Distance(key, best);
    for (QRgb p : open) {
        const int d = Distance(key, p);
        if (d < bestd) {
            bestd = d;
            best = p;
        }
    }
    cache.emplace(key, best);
    return best;
}

bool InPalette(QRgb c) {
    const QRgb key = c | 0xff000000u;
    return std::find(Palette().begin(), Palette().end(), key) != Palette().end();
}

void SnapImage(QImage& img, int threshold) {
    const bool alpha = img.hasAlphaChannel();
    img = img.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            if (alpha && qAlpha(c) < threshold) {
                line[x] = 0;
            } else {
                line[x] = Snap(c);
            }
        }
    }
}

void LimitColours(QImage& img, int most) {
    for (;;) {
        std::unordered_map<QRgb, int> count;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 255) ++count[c];
            }
        }
        if (static_cast<int>(count.size()) <= most) return;
        QRgb rare = 0;
        int fewest = 1 << 30;
        for (const auto& [c, n] : count) {
            if (n < fewest || (n == fewest && c < rare)) {
                fewest = n;
                rare = c;
            }
        }
        QRgb nearest = 0;
        int best = 1 << 30;
        for (const auto& [c, n] : count) {
            if (c == rare) continue;
            const int d = Distance(c, rare);
            if (d < best || (d == best && c < nearest)) {
                best = d;
                nearest = c;
            }
        }
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixel(x, y) == rare) img.setPixel(x, y, nearest);
            }
        }
    }
}

}  // namespace paint
