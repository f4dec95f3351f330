// Nest holes: 25x25 opaque pictures, each painted on the ground it lies on, so its edge
// melts into the tiles around it.

#include <QRect>

#include <algorithm>
#include <cmath>

#include "art.h"
#include "levels.h"
#include "paint.h"
#include "palette.h"

namespace paint {
namespace {

enum class Ground { Sand, Grass, Wood, Tiles, Brick };

struct HoleLook {
    Ground ground;
    double radius;  // of the opening
    double dx, dy;  // the opening's offset from the picture's centre
    std::uint32_t seed;
};

constexpr double kTau = 6.28318530717958647692;

// The opening's edge: a wobbly circle. Negative inside.
double OpeningDistance(const HoleLook& h, double x, double y) {
    const double cx = 12.5 + h.dx, cy = 12.5 + h.dy;
    const double a = std::atan2(y - cy, x - cx);
    const double r =
        h.radius * (1 + 0.1 * std::sin(3 * a + h.seed) + 0.07 * std::sin(5 * a + 2 * h.seed) +
                    0.12 * (Noise(x, y, 6, h.seed, 25) - 0.5));
    return std::hypot(x - cx, y - cy) - r;
}

// Inside the opening: the near wall in shadow, the far wall (bottom right, facing the
// light) catching a little, the bottom black.
QRgb Inside(const HoleLook& h, double x, double y, Ramp wall) {
    const double cx = 12.5 + h.dx, cy = 12.5 + h.dy;
    const double d = std::hypot(x - cx, y - cy);
    const double depth = std::clamp(1 - d / (h.radius * 1.05), 0.0, 1.0);
    const double facing = ((x - cx) + (y - cy)) / (d * 1.414 + 1e-6);  // +1: far wall
    double v = 0.22 + 0.2 * facing - 0.62 * depth;
    v += 0.06 * (Noise(x, y, 12, h.seed + 3, 25) - 0.5);
    if (v < 0.05) return Mix(Tone(wall, 0), 0xff000000u, std::clamp(0.6 - v * 4, 0.0, 1.0));
    return Blend(wall, v);
}

double SegDist(double x, double y, QPointF a, QPointF b) {
    const double vx = b.x() - a.x(), vy = b.y() - a.y();
    double t = ((x - a.x()) * vx + (y - a.y()) * vy) / (vx * vx + vy * vy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - a.x() - t * vx, y - a.y() - t * vy);
}

// Three cracks for a hole in tiles, each a few crooked steps outward from the opening.
std::vector<std::vector<QPointF>> Cracks(const HoleLook& h) {
    std::vector<std::vector<QPointF>> cracks;
    Rng rng(h.seed);
    const double cx = 12.5 + h.dx, cy = 12.5 + h.dy;
    for (int k = 0; k < 3; ++k) {
        double a = kTau * k / 3 + rng.Uni(0, 1.5);
        double r = h.radius;
        std::vector<QPointF> pts{{cx + r * std::cos(a), cy + r * std::sin(a)}};
        const int steps = 2 + rng.Int(2);
        for (int s = 0; s < steps; ++s) {
            r += rng.Uni(1.8, 3.2);
            a += rng.Uni(-0.35, 0.35);
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        cracks.push_back(pts);
    }
    return cracks;
}

// A hole knocked into the brick wall. One picture serves four places of the wall, and no
// place's joints line up with another's, so the square holds no joint at all: round the
// opening the brick is broken into chips, each a flat facet of its own tilt with a crack
// between, in a crater whose far wall catches the light; out to the picture's edge lies the
// bare face of the clay in the wall's own tones and speckle. The wall's joints end there, as
// they do where a wall is broken. Painted at the pixel, crisp like the bricks round it.
QRgb BrokenBrick(const HoleLook& h, double x, double y) {
    const double cx = 12.5 + h.dx, cy = 12.5 + h.dy;
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    const double speck = (Hash(px, py, h.seed + 21) & 1023) / 1023.0;
    double face = 0.52 + 0.12 * (Fbm(x, y, 5, 2, h.seed + 23, 25) - 0.5) + 0.14 * (speck - 0.5);
    if ((Hash(px, py, h.seed + 22) & 1023) < 31) face -= 0.13;  // pits in the clay
    const double d = OpeningDistance(h, x, y);
    if (d < 0) return Inside(h, x, y, Ramp::Brick);
    const double a = std::atan2(y - cy, x - cx);
    const double reach = 6.2 + 1.6 * std::sin(3 * a + h.seed) + 1.1 * std::sin(5 * a + 2.0) +
                         1.2 * (Noise(x, y, 5, h.seed + 13, 25) - 0.5);
    const double toward = ((x - cx) + (y - cy)) / (std::hypot(x - cx, y - cy) * 1.414 + 1e-6);
    if (d < reach) {
        // the chips: nearest of a jittered grid of points, a crack where two meet
        double best = 1e9, second = 1e9;
        std::uint32_t id = 0;
        const int gx = static_cast<int>(std::floor(x / 4)),
                  gy = static_cast<int>(std::floor(y / 4));
        for (int j = -1; j <= 1; ++j) {
            for (int i = -1; i <= 1; ++i) {
                const std::uint32_t hh = Hash(gx + i, gy + j, h.seed + 24);
                const double qx = (gx + i) * 4 + 4 * ((hh & 255) / 255.0);
                const double qy = (gy + j) * 4 + 4 * (((hh >> 8) & 255) / 255.0);
                const double dd = std::hypot(x - qx, y - qy);
                if (dd < best) {
                    second = best;
                    best = dd;
                    id = hh;
                } else if (dd < second) {
                    second = dd;
                }
            }
        }
        const double depth = 1 - d / reach;  // 1 at the opening, 0 at the break's edge
        if (second - best < 0.7) return Blend(Ramp::Brick, face - 0.3 - 0.15 * depth);
        const double tilt = ((id >> 16) & 1023) / 1023.0 * kTau;
        const double lit = 0.6 * std::cos(tilt - 3.93) + 0.5 * toward;  // the far wall is lit
        return Blend(Ramp::Brick, face - 0.08 + 0.16 * lit - 0.28 * depth);
    }
    // the edge of the break: shaded where the crater drops away from the light, a sharp lit
    // lip on the far side
    if (d < reach + 1.0) return Blend(Ramp::Brick, face + (toward > 0.2 ? -0.2 : 0.14));
    return Blend(Ramp::Brick, face);
}

QRgb Sample(const HoleLook& h, const QImage& ground, double x, double y) {
    const QRgb g = ground.pixel(std::clamp(static_cast<int>(x), 0, 24),
                                std::clamp(static_cast<int>(y), 0, 24));
    const double d = OpeningDistance(h, x, y);
    const double cx = 12.5 + h.dx, cy = 12.5 + h.dy;
    const double lit = -((x - cx) + (y - cy)) / (std::hypot(x - cx, y - cy) * 1.414 + 1e-6);
    const double crumbs = Noise(x, y, 12, h.seed + 7, 25);
    switch (h.ground) {
        case Ground::Sand: {
            if (d < 0) return Inside(h, x, y, Ramp::Dune);
            // a heaped rim: the side facing the light bright, the far side in shadow
            if (d < 4.5) {
                const double hump = std::sin(d / 4.5 * 3.14159);
                const double v = 0.5 + 0.3 * hump * (-lit) * -1 + 0.1 * (crumbs - 0.5);
                const QRgb rim = Blend(Ramp::Dune, v + (d < 1 ? -0.25 : 0));
                return Mix(g, rim, std::min(1.0, 1.6 - d / 4.5));
            }
            if (d < 8 && crumbs > 0.62) return Mix(g, Tone(Ramp::Dune, 2), 0.5);
            return g;
        }
        case Ground::Grass: {
            if (d < 0) return Inside(h, x, y, Ramp::DarkBrown);
            // dug-out soil, crumbly, thrown up round the opening
            const double fine = Noise(x, y, 25, h.seed + 9, 25);
            const double reach = 3.2 + 2.2 * crumbs;
            if (d < reach) {
                // blades of grass that stand over the soil's outer part
                if (d > reach - 1.6 && Luma(g) > 120) return g;
                const double v = 0.42 + 0.2 * lit * (d < 1.5 ? -1 : 1) + 0.35 * (fine - 0.5);
                return Blend(Ramp::Brown, v);
            }
            if (d < reach + 2.5 && fine > 0.72) return Blend(Ramp::Brown, 0.45);
            return g;
        }
        case Ground::Wood: {
            if (d < 0) return Inside(h, x, y, Ramp::Wood);
            if (d < 1.4) return Blend(Ramp::Wood, 0.12 + 0.2 * (lit + 1) / 2);  // bored edge
            if (d < 3.5) {
                // splinters and dark stain round the hole
                const double a = std::atan2(y - cy, x - cx);
                const double splinter = std::sin(a * 11 + h.seed) * std::sin(a * 5 + 1);
                if (splinter > 0.45) return Mix(g, Tone(Ramp::Wood, 8), 0.55);
                return Mix(g, Tone(Ramp::Wood, 1), 0.45 * (3.5 - d) / 2.1);
            }
            if (d < 7 && crumbs > 0.7) return Mix(g, Tone(Ramp::Wood, 8), 0.6);  // sawdust
            return g;
        }
        case Ground::Tiles: {
            if (d < 0) return Inside(h, x, y, Ramp::Stone);
            if (d < 1.0) return Blend(Ramp::Stone, 0.8 + 0.15 * lit);  // broken glaze
            if (d < 1.8) return Mix(g, Tone(Ramp::Tile, 1), 0.5);
            // hairline cracks running out from the hole
            for (const auto& crack : Cracks(h)) {
                for (size_t i = 0; i + 1 < crack.size(); ++i) {
                    if (SegDist(x, y, crack[i], crack[i + 1]) < 0.42) {
                        return Mix(g, Tone(Ramp::Tile, 0), 0.8);
                    }
                }
            }
            return g;
        }
        case Ground::Brick:
            return BrokenBrick(h, x, y);
    }
    return g;
}

QImage PaintHole(const QImage& ground, const HoleLook& h) {
    QImage img = ground.copy();
    // the broken brick is drawn at the pixel, the others smoothed from finer samples
    const int kSub = h.ground == Ground::Brick ? 1 : 4;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const QRgb c = Sample(h, ground, x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            const int n = kSub * kSub;
            img.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    }
    SnapImage(img);
    return img;
}

}  // namespace

void PaintHoles(Pictures& out) {
    const std::map<std::string, HoleLook> looks = {
        {"kolo01", {Ground::Sand, 5.6, 0.0, 0.3, 101}},
        {"kolo02", {Ground::Sand, 6.0, -0.4, 0.0, 102}},
        {"kolo03", {Ground::Sand, 5.2, 0.3, -0.3, 103}},
        {"kolo04", {Ground::Grass, 5.6, 0.0, 0.2, 104}},
        {"kolo05", {Ground::Grass, 6.0, 0.3, -0.2, 105}},
        {"kolo06", {Ground::Grass, 5.3, -0.3, 0.0, 106}},
        {"kolo7", {Ground::Wood, 6.4, 0.0, 0.0, 107}},
        {"kolo8", {Ground::Tiles, 7.0, 0.0, 0.3, 108}},
        {"kolo9", {Ground::Tiles, 6.8, 0.2, -0.2, 109}},
        {"kolo10", {Ground::Brick, 7.6, 0.0, 0.0, 110}},
    };
    for (const HoleHome& home : HoleHomes()) {
        const QImage ground = GroundCrop(out, home.level, QRect(home.at, QSize(25, 25)));
        out[home.picture] = PaintHole(ground, looks.at(home.picture));
    }
}

}  // namespace paint
