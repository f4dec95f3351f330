// Ground tiles: 128x128 textures that repeat without a seam (every pattern is painted
// modulo 128), and the special tiles that lie among them.

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "art.h"
#include "levels.h"
#include "paint.h"
#include "palette.h"

namespace paint {
namespace {

constexpr double kTau = 6.28318530717958647692;
constexpr int T = 128;

int Wrap(int v) {
    return ((v % T) + T) % T;
}
double Grain(int x, int y, std::uint32_t seed) {
    return (Hash(Wrap(x), Wrap(y), seed) & 1023) / 1023.0;
}

template <typename F>
void EachPixel(QImage& img, F f) {
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = f(x, y, line[x]);
    }
}

// --- sand -----------------------------------------------------------------------------------

// The body tone of a ground that white letters and the black counters share: the one tone
// of its ramp that keeps both at 4.5:1. Such a ground keeps its lightness even: its pattern
// is grains of the tones either side of the body, whose share drifts with `lean` (-1 more
// dark grains, +1 more light ones) but never reaches a third, so the middle of what lies
// under any word stays the body tone.
constexpr int kDuneBody = 4;

QRgb EvenGrain(Ramp ramp, int body, double lean, double g) {
    const double dark = 0.19 - 0.13 * std::clamp(lean, -1.0, 1.0);
    const double light = 0.19 + 0.13 * std::clamp(lean, -1.0, 1.0);
    if (g < dark) return Tone(ramp, g < dark * 0.25 ? body - 2 : body - 1);
    if (g > 1 - light) return Tone(ramp, g > 1 - light * 0.15 ? body + 2 : body + 1);
    return Tone(ramp, body);
}

// A tone of `ramp` at a fractional index, dithered by `g` in [0,1) between the two tones
// either side: a gradient keeps only the ramp's own tones, and where the index stays within
// half a step of a tone, that tone covers more than half of every patch.
QRgb Dithered(Ramp ramp, double index, double g) {
    const double f = std::floor(index);
    return Tone(ramp, static_cast<int>(f) + (index - f > g ? 1 : 0));
}

// Ranks every pixel of a pattern `v` (painted modulo 128) among its neighbours within
// `reach` and tones it by that rank: the middle ranks the body tone, the darkest and the
// lightest the tones either side. The pattern keeps its lines and grain, and every patch the
// size of a word has the body tone for its middle, however its light and dark lie.
QImage EvenOut(const std::function<double(int, int)>& v, Ramp ramp, int body, int reach = 6) {
    std::vector<double> f(static_cast<size_t>(T * T));
    for (int y = 0; y < T; ++y) {
        for (int x = 0; x < T; ++x)
            f[static_cast<size_t>(y * T + x)] = v(x, y);
    }
    QImage t = NewOpaque(T, T);
    for (int y = 0; y < T; ++y) {
        for (int x = 0; x < T; ++x) {
            const double me = f[static_cast<size_t>(y * T + x)];
            double below = 0;
            int n = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const double o = f[static_cast<size_t>(Wrap(y + dy) * T + Wrap(x + dx))];
                    below += o < me ? 1 : o == me ? 0.5 : 0;
                    ++n;
                }
            }
            const double rank = below / n;
            int i = body;
            if (rank < 0.05) {
                i = body - 2;
            } else if (rank < 0.27) {
                i = body - 1;
            } else if (rank > 0.97) {
                i = body + 2;
            } else if (rank > 0.76) {
                i = body + 1;
            }
            t.setPixel(x, y, Tone(ramp, i));
        }
    }
    return t;
}

QImage Sand() {
    QImage t = NewOpaque(T, T);
    EachPixel(t, [](int x, int y, QRgb) {
        // light grains gather on the wind's side of slow drifts and in fine ripples
        const double big = Fbm(x, y, 4, 3, 11) - 0.5;
        const double mid = Fbm(x, y, 16, 2, 12) - 0.5;
        const double ripple = std::sin(kTau * (5 * x + 2 * y) / T + 5 * Noise(x, y, 4, 13));
        const double lean = 3.2 * big + 1.6 * mid + 0.25 * ripple;
        return EvenGrain(Ramp::Dune, kDuneBody, lean, Grain(x, y, 14));
    });
    // small pebbles, each with its shadow and a glint
    Rng rng(16);
    struct Pebble {
        double x, y, r;
        Ramp ramp;
        double shade;
    };
    std::vector<Pebble> pebbles;
    for (int i = 0; i < 34; ++i) {
        pebbles.push_back({rng.Uni(0, T), rng.Uni(0, T), rng.Uni(0.6, i < 6 ? 2.2 : 1.3),
                           rng.Int(3) == 0 ? Ramp::Stone : Ramp::Dune, rng.Uni(0.2, 0.6)});
    }
    Wrapped(t, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (const Pebble& b : pebbles) {
            p.setBrush(QColor(Tone(Ramp::Dune, 1)));
            p.drawEllipse(QPointF(b.x + 0.6, b.y + 0.6), b.r, b.r * 0.8);
            p.setBrush(QColor(Blend(b.ramp, b.shade)));
            p.drawEllipse(QPointF(b.x, b.y), b.r, b.r * 0.8);
            if (b.r > 1.0) {
                p.setBrush(QColor(Blend(b.ramp, b.shade + 0.35)));
                p.drawEllipse(QPointF(b.x - b.r * 0.35, b.y - b.r * 0.3), b.r * 0.4, b.r * 0.35);
            }
        }
    });
    return t;
}

// --- grass ----------------------------------------------------------------------------------

// Short blades of grass scattered over the tile; `wrap` carries blades across the edges so
// the tile repeats, and is off where a tile must keep its edges as they are.
void GrassBlades(QImage& t, std::uint32_t seed, int count,
                 const std::function<bool(double, double)>& where, bool wrap = true) {
    Rng rng(seed);
    struct Blade {
        QPointF a, b;
        QRgb colour, tip;
    };
    std::vector<Blade> dark, light;
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uni(0, T), y = rng.Uni(0, T);
        const double ang = rng.Uni(0, kTau);
        const double len = rng.Uni(2.0, 5.5);
        const QPointF a(x, y), b(x + len * std::cos(ang), y + len * std::sin(ang));
        if (!where(x, y)) continue;
        const double clump = Fbm(x, y, 8, 2, seed + 5);
        if (rng.Uni() < 0.38) {
            dark.push_back({a, b, Blend(Ramp::Grass, rng.Uni(0.08, 0.28)), 0});
        } else {
            const double s = 0.38 + 0.3 * clump + rng.Uni(-0.1, 0.1);
            light.push_back({a, b, Blend(Ramp::Grass, s), Blend(Ramp::Grass, s + 0.13)});
        }
    }
    auto paint = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const Blade& b : dark) {
            p.setPen(QPen(QColor(b.colour), 1));
            p.drawLine(b.a, b.b);
        }
        for (const Blade& b : light) {
            p.setPen(QPen(QColor(b.colour), 1));
            p.drawLine(b.a, b.b);
            p.setPen(QPen(QColor(b.tip), 1));
            p.drawPoint(b.b);
        }
    };
    if (wrap) {
        Wrapped(t, paint);
    } else {
        QPainter p(&t);
        paint(p);
    }
}

QImage Grass() {
    QImage t = NewOpaque(T, T);
    EachPixel(t, [](int x, int y, QRgb) {
        const double big = Fbm(x, y, 4, 3, 21);
        const double mid = Fbm(x, y, 16, 2, 22);
        const double v =
            0.36 + 0.3 * (big - 0.5) + 0.22 * (mid - 0.5) + 0.14 * (Grain(x, y, 23) - 0.5);
        return Blend(Ramp::Grass, v);
    });
    // Nothing on the lawn may stand out on its own: a few bright specks per tile would
    // repeat every 128 pixels and draw the tile's grid across the whole field.
    GrassBlades(t, 24, 2300, [](double, double) { return true; });
    return t;
}

// --- wood -----------------------------------------------------------------------------------

// The seam between two boards runs at this row, clear of every hole painted on the wood.
constexpr int kBoardSeam = 80;

// The table top's body tone: the one of its ramp where white letters and the black
// counters both keep 4.5:1.
constexpr int kWoodBody = 4;

QImage Wood() {
    QImage t = EvenOut(
        [](int x, int y) {
            // the grain wanders: rows bent by slow noise, lines at uneven spacing
            const double warp = 16 * (Fbm(x, y, 2, 2, 31) - 0.5) + 4 * (Noise(x, y, 8, 32) - 0.5);
            const double g = (y + warp) / T;
            auto line = [](double u, double sharp) {
                const double f = u - std::floor(u);
                return std::exp(-sharp * (f - 0.5) * (f - 0.5));
            };
            const double wide = line(g * 7 + 0.6 * Noise(x, y, 4, 33), 60);
            const double thin = line(g * 23 + 0.8 * Noise(x, y, 8, 34), 140);
            const double streak = Fbm(x, y * 0.125, 8, 3, 35);  // long pale and dark streaks
            return 0.22 * (streak - 0.5) + 0.1 * (Fbm(x, y, 2, 2, 36) - 0.5) - 0.16 * wide -
                   0.07 * thin + 0.05 * (Grain(x, y, 37) - 0.5);
        },
        Ramp::Wood, kWoodBody);
    // one board ends and the next starts
    for (int x = 0; x < T; ++x) {
        t.setPixel(x, kBoardSeam, Mix(t.pixel(x, kBoardSeam), Tone(Ramp::Wood, 0), 0.8));
        t.setPixel(x, kBoardSeam + 1, Mix(t.pixel(x, kBoardSeam + 1), Tone(Ramp::Wood, 2), 0.45));
        t.setPixel(x, kBoardSeam - 1, Mix(t.pixel(x, kBoardSeam - 1), Tone(Ramp::Wood, 8), 0.3));
    }
    return t;
}

// One hole picture may serve several holes of a level, and it is painted on the ground at one
// of them (its home). On a ground without a regular pattern, the ground round the others is
// made that same piece of ground, blended into what lies around it over a few pixels, so no
// square of other grain or sand shows round any of them.
void SameGroundUnderHoles(QImage& t, int level, const std::string& picture) {
    constexpr int kHole = 25, kBlend = 6;
    QPoint source;
    for (const HoleHome& h : HoleHomes()) {
        if (h.picture == picture) source = QPoint(Wrap(h.at.x()), Wrap(h.at.y()));
    }
    std::vector<QPoint> targets;
    for (const Placed& h : Level(level).holes) {
        const QPoint at(Wrap(h.at.x()), Wrap(h.at.y()));
        if (h.picture == picture && at != source) targets.push_back(at);
    }
    const QImage was = t.copy();
    auto inside = [](QPoint at, int x, int y) {
        const int dx = Wrap(x - at.x()), dy = Wrap(y - at.y());
        return dx < kHole && dy < kHole;
    };
    for (const QPoint& to : targets) {
        for (int dy = -kBlend; dy < kHole + kBlend; ++dy) {
            for (int dx = -kBlend; dx < kHole + kBlend; ++dx) {
                const int x = Wrap(to.x() + dx), y = Wrap(to.y() + dy);
                if (inside(source, x, y)) continue;
                const int out = std::max({-dx, dx - (kHole - 1), -dy, dy - (kHole - 1), 0});
                const double w = 1.0 - out / (kBlend + 1.0);
                const QRgb from = was.pixel(Wrap(source.x() + dx), Wrap(source.y() + dy));
                t.setPixel(x, y, out == 0 ? from : Mix(t.pixel(x, y), from, w));
            }
        }
    }
    SnapImage(t);
}

// --- bathroom tiles ---------------------------------------------------------------------------

QImage BathTiles() {
    QImage t = NewOpaque(T, T);
    EachPixel(t, [](int x, int y, QRgb) {
        const int tx = x % 32, ty = y % 32;
        if (tx == 0 || ty == 0) {
            return Blend(Ramp::Mortar, 0.55 + 0.2 * (Grain(x, y, 41) - 0.5));
        }
        // the glaze keeps within half a step of the body tone, dithered, so the middle of
        // what lies under a word is that tone
        const int id = (x / 32) + 4 * (y / 32);
        double i = 3.85 + 0.14 * ((Hash(id, 0, 42) & 255) / 255.0 - 0.5);
        i += 0.3 * (1 - (tx + ty) / 64.0);  // gloss toward the top left of each tile
        i += 0.13 * (Fbm(x, y, 8, 2, 43) - 0.5) + 0.12 * (Grain(x, y, 44) - 0.5);
        if (tx == 1 || ty == 1) i += 1.2;
        if (tx == 31 || ty == 31) i -= 1.1;
        const double spot = std::hypot(tx - 9.0, ty - 8.0);  // a soft reflection
        if (spot < 3.5) i += 0.5;
        return Dithered(Ramp::Tile, i, Grain(x, y, 45));
    });
    return t;
}

// --- brick ----------------------------------------------------------------------------------

QImage Brick() {
    QImage t = NewOpaque(T, T);
    EachPixel(t, [](int x, int y, QRgb) {
        const int course = y / 16;
        const int bx = (x + (course % 2) * 16) % T;
        const int ty = y % 16, tx = bx % 32;
        const double g = Grain(x, y, 57);
        if (ty >= 14 || tx >= 30) {
            return Dithered(
                Ramp::Mortar,
                3.75 + 0.5 * (Fbm(x, y, 32, 1, 51) - 0.5) + 0.3 * (Grain(x, y, 52) - 0.5), g);
        }
        // each brick fired a little lighter or darker, but always within half a step of the
        // face tone, so a word over any of them keeps its contrast
        const int id = bx / 32 + 4 * course;
        const double own = (Hash(id, 1, 53) & 255) / 255.0 - 0.5;
        double i =
            4.0 + 0.5 * own + 0.3 * (Fbm(x, y, 16, 2, 54) - 0.5) + 0.2 * (Grain(x, y, 55) - 0.5);
        if (ty == 0) i += 0.9;
        if (tx == 0) i += 0.5;
        if (ty == 13) i -= 0.9;
        if (tx == 29) i -= 0.7;
        if (Grain(x, y, 56) < 0.03) i -= 1.1;  // pits in the fired clay
        return Dithered(Ramp::Brick, i, g);
    });
    return t;
}

// --- specials -------------------------------------------------------------------------------

// Grass with a patch of sand under level 1's sand hole. The sand is the sand tile moved so
// that the hole picture, which is painted on the sand of level 2, fits here too.
QImage GrassWithSand(const QImage& grass, const QImage& sand) {
    QImage t = grass.copy();
    const QPointF c(66.5, 68.5);
    auto edge = [&](double x, double y) {
        const double a = std::atan2(y - c.y(), x - c.x());
        const double r = 26 + 2.5 * std::sin(3 * a + 1) + 1.8 * std::sin(5 * a + 4) +
                         3 * (Noise(x, y, 32, 61) - 0.5);
        return std::hypot(x - c.x(), y - c.y()) - r;
    };
    EachPixel(t, [&](int x, int y, QRgb g) {
        const double d = edge(x, y);
        const QRgb s = sand.pixel(Wrap(x + 24), Wrap(y - 52));
        if (d < -2) return s;
        if (d < 0) return Mix(s, Tone(Ramp::Dune, 2), 0.35);  // trodden rim
        if (d < 2.5) return Mix(g, Tone(Ramp::Grass, 1), 0.3);
        return g;
    });
    // grass creeps over the rim
    GrassBlades(
        t, 62, 2300,
        [&](double x, double y) {
            const double d = edge(x, y);
            return d > -3 && d < 1.5;
        },
        false);
    return t;
}

// Grass with a stream across the top-left corner (it only lies in the top-left tile, so
// it may run off the top and left edges).
QImage GrassWithStream(const QImage& grass) {
    QImage t = grass.copy();
    const QPointF c(-12, -12);
    EachPixel(t, [&](int x, int y, QRgb g) {
        const double r = std::hypot(x - c.x(), y - c.y());
        const double a = std::atan2(y - c.y(), x - c.x());
        const double mid = 74 + 4 * std::sin(a * 5 + 0.7) + 2 * (Noise(x, y, 16, 71) - 0.5);
        const double half = 9 + 1.5 * std::sin(a * 7 + 2);
        const double d = std::abs(r - mid);
        if (d < half) {
            const double across = (r - mid) / half;
            double v = 0.42 - 0.22 * (1 - across * across);
            const double ripple = std::sin(a * 90 + across * 3 + 6 * Noise(x, y, 16, 72));
            if (ripple > 0.75) v += 0.28;
            if (ripple < -0.9) v -= 0.06;
            if (Grain(x, y, 73) > 0.985) v = 0.95;  // glints
            return Blend(Ramp::Water, v);
        }
        if (d < half + 2.5) {
            const double v = 0.25 + 0.2 * Noise(x, y, 32, 74);
            return Blend(Ramp::DarkBrown, v + 0.35);
        }
        if (d < half + 4.5) return Mix(g, Tone(Ramp::Grass, 1), 0.45);
        return g;
    });
    GrassBlades(
        t, 75, 2300,
        [&](double x, double y) {
            const double r = std::hypot(x - c.x(), y - c.y());
            const double a = std::atan2(y - c.y(), x - c.x());
            const double mid = 74 + 4 * std::sin(a * 5 + 0.7);
            const double d = std::abs(r - mid) - (9 + 1.5 * std::sin(a * 7 + 2));
            return d > 0.5 && d < 5;
        },
        false);
    return t;
}

// Tiles with a round drain grate exactly under the level-4 hole (offset 56,56, 25x25).
QImage TilesWithDrain(const QImage& tiles) {
    QImage t = tiles.copy();
    const QPointF c(68.5, 68.5);
    EachPixel(t, [&](int x, int y, QRgb s) {
        const double dx = x + 0.5 - c.x(), dy = y + 0.5 - c.y();
        const double d = std::hypot(dx, dy);
        if (d > 17) return s;
        if (d > 12.5) return Mix(s, Tone(Ramp::Stone, 2), 0.35 * (17 - d) / 4.5);  // grime
        if (d > 10.5) {
            // the steel rim, lit from the top left
            const double lit = -(dx + dy) / (d * 1.414);
            return Blend(Ramp::Grey, 0.55 + 0.3 * lit - 0.15 * std::abs(d - 11.5));
        }
        // bars across the dark opening; the middle one is broken off, a way in and out
        const double depth = d / 10.5;
        const QRgb hole = Blend(Ramp::Grey, 0.02 + 0.1 * depth * depth);
        const int row = static_cast<int>(std::floor(y - (c.y() - 10.5)));
        const bool bar = row % 5 == 1 || row % 5 == 2;
        const bool broken = row >= 10 && row <= 12 && std::abs(dx) < 5;
        if (bar && !broken) {
            const bool top = row % 5 == 1;
            return Blend(Ramp::Grey, (top ? 0.62 : 0.4) - 0.2 * depth * depth);
        }
        return hole;
    });
    return t;
}

// The green slime puddle over most of a bathroom tile: a poisonous liquid, not a pattern of
// the floor. Its shore wanders (lobes, a bay, a drip off to one side), so the four puddles of
// the level do not read as one square stamp; a dark rim where the slime stands thick against
// the tiles, a wet sheen toward the light, bubbles rising and bursting. Its edge keeps clear
// of the tile's border, so the tile meets the plain tiles around it without a seam.
QImage TilesWithSlime(const QImage& tiles) {
    QImage t = tiles.copy();
    const QPointF c(63, 62);
    struct Drop {
        double x, y, r;
    };
    const Drop drops[] = {{109, 104, 6.5}, {100, 114, 3.2}, {16, 112, 4.0}};
    auto inside = [&](double x, double y) {
        const double a = std::atan2(y - c.y(), x - c.x());
        const double ax = std::abs(x - c.x()) / 52.0, ay = std::abs(y - c.y()) / 50.0;
        const double sup = std::pow(std::pow(ax, 2.6) + std::pow(ay, 2.6), 1 / 2.6);
        const double shore = 0.09 * std::sin(3 * a + 0.4) + 0.06 * std::sin(5 * a + 2.1) +
                             0.035 * std::sin(9 * a + 1.3) + 0.08 * (Fbm(x, y, 6, 2, 81) - 0.5);
        double in = 1 - sup + shore;
        for (const Drop& d : drops)
            in = std::max(in, 1 - std::hypot(x - d.x, y - d.y) / d.r - 0.02);
        return in;  // > 0 inside
    };
    Rng rng(82);
    struct Bubble {
        double x, y, r;
        bool burst;
    };
    std::vector<Bubble> bubbles;
    while (bubbles.size() < 17) {
        Bubble b{rng.Uni(18, 110), rng.Uni(18, 108), rng.Uni(0.9, 3.8), rng.Uni() < 0.3};
        if (inside(b.x, b.y) > 0.14) bubbles.push_back(b);
    }
    EachPixel(t, [&](int x, int y, QRgb s) {
        if (x < 4 || y < 4 || x > 123 || y > 123) return s;
        const double px = x + 0.5, py = y + 0.5;
        const double in = inside(px, py);
        if (in < -0.05) return s;
        if (in < 0) return Mix(s, Tone(Ramp::Slime, 1), 0.45);  // the stain it leaves
        if (in < 0.03) return Tone(Ramp::Slime, 0);             // thick dark rim
        // the body: murky, deepest in the middle, stirred by slow swirls
        double v = 0.18 + 0.22 * std::min(1.0, in * 4) + 0.16 * (Fbm(x, y, 8, 3, 83) - 0.5);
        const double swirl = std::sin(0.19 * x + 0.13 * y + 7 * Noise(x, y, 4, 84));
        if (swirl > 0.86) v += 0.08;
        // a wet sheen: the light from the top left lies as a soft band along the near shore
        const double near_shore = std::clamp(1 - std::abs(in - 0.13) / 0.07, 0.0, 1.0);
        const double toward = std::clamp(-((px - c.x()) + (py - c.y())) / 60.0, 0.0, 1.0);
        v += 0.55 * near_shore * toward;
        if (near_shore * toward > 0.45 && Grain(x, y, 85) > 0.6) v = 0.98;  // glints
        for (const Bubble& b : bubbles) {
            const double d = std::hypot(px - b.x, py - b.y);
            if (b.burst) {
                if (std::abs(d - b.r) < 0.55) v = 0.05;  // a ring where one has burst
                continue;
            }
            if (d < b.r) {
                v = 0.5 + 0.2 * (1 - d / b.r);
                if (std::hypot(px - (b.x - b.r * 0.4), py - (b.y - b.r * 0.4)) < b.r * 0.38)
                    v = 1.0;
            } else if (d < b.r + 0.9) {
                v = 0.02;
            }
        }
        return Blend(Ramp::Slime, v);
    });
    return t;
}

// A wall lamp two tiles tall: `lamppu2` the fitting above, `lamppu1` the lit lamp below.
// Painted as one 128x256 picture on two brick tiles, then cut, so the halves meet.
void Lamp(const QImage& brick, QImage* fitting, QImage* lit) {
    QImage wall(T, 2 * T, QImage::Format_RGB32);
    {
        QPainter p(&wall);
        p.drawImage(0, 0, brick);
        p.drawImage(0, T, brick);
    }
    // the glow warms the bricks, fading out before the tile's edges
    const QPointF glow(64, 176);
    EachPixel(wall, [&](int x, int y, QRgb c) {
        const double d = std::hypot(x + 0.5 - glow.x(), (y + 0.5 - glow.y()) * 0.8);
        const double f = std::max(0.0, 1 - d / 63);
        if (f <= 0) return c;
        return Mix(c, Tone(Ramp::Yellow, 6), 0.75 * f);
    });
    QImage lamp = Supersample(T, 2 * T, 4, [](QPainter& p) {
        auto metal = [](double x0, double x1) {
            // dark wrought iron: its shine stays well below the white of the texts over it
            const QLinearGradient g =
                Shaded(QLinearGradient(x0, 0, x1, 0), {{0.0, QColor(Tone(Ramp::Grey, 2))},
                                                       {0.3, QColor(Tone(Ramp::Grey, 6))},
                                                       {0.45, QColor(Tone(Ramp::Grey, 9))},
                                                       {1.0, QColor(Tone(Ramp::Grey, 1))}});
            return QBrush(g);
        };
        const QPen edge(QColor(Tone(Ramp::Grey, 1)), 1.2);
        p.setPen(edge);
        // wall plate with four bolts
        p.setBrush(metal(44, 84));
        p.drawRoundedRect(QRectF(46, 14, 36, 30), 3, 3);
        p.setBrush(QColor(Tone(Ramp::Grey, 8)));
        for (QPointF b : {QPointF(51, 19), QPointF(77, 19), QPointF(51, 39), QPointF(77, 39)})
            p.drawEllipse(b, 1.8, 1.8);
        // the arm: a rod from the plate down to the lamp's cap, with a curl
        p.setBrush(metal(58, 70));
        p.drawRect(QRectF(59.5, 42, 9, 56));
        // a collar and a ring where the lantern hangs
        p.setBrush(metal(54, 74));
        p.drawRoundedRect(QRectF(55, 62, 18, 7), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(Tone(Ramp::Grey, 2)), 3.2));
        p.drawEllipse(QPointF(64, 100), 8, 6);
        p.setPen(QPen(QColor(Tone(Ramp::Grey, 8)), 1.2));
        p.drawArc(QRectF(56, 94, 16, 12), 60 * 16, 120 * 16);
        p.setPen(edge);
        p.setBrush(metal(58, 70));
        // hook and the lantern's hood
        p.drawRect(QRectF(60, 104, 8, 14));
        p.setBrush(metal(18, 110));
        p.drawPath(Polygon({{64, 114}, {110, 140}, {18, 140}}));
        p.drawRect(QRectF(14, 138, 100, 7));
        // glass, lit from within
        const QRadialGradient light =
            Shaded(QRadialGradient(64, 178, 46, 64, 170), {{0.0, QColor(Tone(Ramp::Yellow, 7))},
                                                           {0.35, QColor(Tone(Ramp::Yellow, 6))},
                                                           {0.8, QColor(Tone(Ramp::Yellow, 4))},
                                                           {1.0, QColor(Tone(Ramp::Yellow, 2))}});
        p.setBrush(light);
        p.drawPath(Polygon({{22, 145}, {106, 145}, {96, 222}, {32, 222}}));
        // the bulb
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Tone(Ramp::Grey, 15)));
        p.drawEllipse(QPointF(64, 176), 11, 14);
        p.setBrush(QColor(Tone(Ramp::Yellow, 7)));
        p.drawEllipse(QPointF(64, 180), 15, 17);
        p.setBrush(QColor(Tone(Ramp::Grey, 15)));
        p.drawEllipse(QPointF(64, 178), 9, 11);
        // frame bars over the glass
        p.setPen(edge);
        p.setPen(QPen(QColor(Tone(Ramp::Grey, 3)), 0.8));
        p.setBrush(QColor(Tone(Ramp::Grey, 8)));
        for (double x : {40.0, 88.0}) {
            const double x1 = x < 64 ? x + 3 : x - 3;
            p.drawPath(Polygon({{x - 2.5, 145}, {x + 2.5, 145}, {x1 + 2.5, 222}, {x1 - 2.5, 222}}));
        }
        p.drawRect(QRectF(62, 145, 4, 77));
        p.setPen(edge);
        // base and finial
        p.setBrush(metal(26, 102));
        p.drawRect(QRectF(26, 221, 76, 8));
        p.drawPath(Polygon({{36, 229}, {92, 229}, {70, 240}, {58, 240}}));
        p.drawEllipse(QPointF(64, 243), 4, 4);
    });
    Over(wall, lamp);
    *fitting = wall.copy(0, 0, T, T);
    *lit = wall.copy(0, T, T, T);
}

}  // namespace

void PaintGround(Pictures& out) {
    out["maa1"] = Sand();
    out["maa2"] = Grass();
    out["maa3"] = Wood();
    out["maa4"] = BathTiles();
    out["maa5"] = Brick();
    for (const char* name : {"maa1", "maa2", "maa3", "maa4", "maa5"})
        SnapImage(out[name]);
    SameGroundUnderHoles(out["maa1"], 2, "kolo01");
    SameGroundUnderHoles(out["maa3"], 3, "kolo7");
    out["maa02"] = GrassWithSand(out["maa2"], out["maa1"]);
    out["maa03"] = GrassWithStream(out["maa2"]);
    out["maa04"] = TilesWithDrain(out["maa4"]);
    out["ground004"] = TilesWithSlime(out["maa4"]);
    Lamp(out["maa5"], &out["lamppu2"], &out["lamppu1"]);
    for (const char* name : {"maa02", "maa03", "maa04", "ground004", "lamppu1", "lamppu2"}) {
        SnapImage(out[name]);
    }
}

QImage LevelGround(const Pictures& pics, int level) {
    const LevelLayout& l = Level(level);
    QImage g(512, 384, QImage::Format_RGB32);
    g.fill(0);
    QPainter p(&g);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            p.drawImage(c * T, r * T, pics.at(l.tiles[r][c]));
    }
    return g;
}

QImage GroundCrop(const Pictures& pics, int level, const QRect& r) {
    const QImage g = LevelGround(pics, level);
    QImage out(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            out.setPixel(x, y,
                         g.pixel(std::clamp(r.x() + x, 0, 511), std::clamp(r.y() + y, 0, 383)));
        }
    }
    return out;
}

QImage LevelView(const Pictures& pics, int level) {
    QImage g = LevelGround(pics, level);
    const LevelLayout& l = Level(level);
    QPainter p(&g);
    auto draw = [&](const Placed& what) {
        auto it = pics.find(what.picture);
        if (it != pics.end()) p.drawImage(what.at, it->second);
    };
    for (const Placed& h : l.holes)
        draw(h);
    for (const Placed& s : l.scenery)
        draw(s);
    return g;
}

}  // namespace paint
