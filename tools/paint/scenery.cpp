// Scenery: opaque pictures of obstacles, each painted on the ground of the level that
// places it, at its place, so no rectangle edge shows.

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "art.h"
#include "creature.h"
#include "levels.h"
#include "paint.h"
#include "palette.h"

namespace paint {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The level that places a picture, and where.
Placed Home(const std::string& picture, int* level) {
    for (const LevelLayout& l : Levels()) {
        for (const Placed& s : l.scenery) {
            if (s.picture == picture) {
                *level = l.number;
                return s;
            }
        }
    }
    *level = 0;
    return {};
}

// Darkens the ground under an object's shadow: the object's own alpha moved down and right
// and softened. The shadow stays inside the picture (objects keep a margin for it).
void DropShadow(QImage& ground, const QImage& object, int dx, int dy, double strength, int soft) {
    const int w = ground.width(), h = ground.height();
    std::vector<double> a(static_cast<size_t>(w * h), 0.0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx, sy = y - dy;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                a[static_cast<size_t>(y * w + x)] = qAlpha(object.pixel(sx, sy)) / 255.0;
            }
        }
    }
    for (int pass = 0; pass < soft; ++pass) {
        std::vector<double> b(a.size(), 0.0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s = 0;
                int n = 0;
                for (int k = -1; k <= 1; ++k) {
                    for (int j = -1; j <= 1; ++j) {
                        const int xx = x + j, yy = y + k;
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                        s += a[static_cast<size_t>(yy * w + xx)];
                        ++n;
                    }
                }
                b[static_cast<size_t>(y * w + x)] = s / n;
            }
        }
        a.swap(b);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double s = a[static_cast<size_t>(y * w + x)] * strength;
            if (s > 0.001) ground.setPixel(x, y, Mix(ground.pixel(x, y), 0xff000000u, s));
        }
    }
}

// The ground under a picture, the object painted at 4x and reduced, its shadow, snapped.
QImage OnGround(const Pictures& pics, const std::string& name, QSize size,
                const std::function<void(QPainter&)>& draw, double shadow = 0.45, int sdx = 3,
                int sdy = 3) {
    int level = 0;
    const Placed at = Home(name, &level);
    QImage img = GroundCrop(pics, level, QRect(at.at, size));
    const QImage object = Supersample(size.width(), size.height(), 4, draw);
    if (shadow > 0) DropShadow(img, object, sdx, sdy, shadow, 2);
    Over(img, object);
    SnapImage(img);
    return img;
}

QColor C(Ramp r, double t) {
    return QColor(Blend(r, t));
}

// --- stones ---------------------------------------------------------------------------------

struct StoneShape {
    double cx, cy, rx, ry;
    std::uint32_t seed;
    bool mossy;
};

QImage Stone(const Pictures& pics, const std::string& name, QSize size, const StoneShape& s) {
    int level = 0;
    const Placed at = Home(name, &level);
    QImage img = GroundCrop(pics, level, QRect(at.at, size));
    // height field: a dome with lumps; the outline wobbles
    auto radius = [&](double a) {
        return 1 + 0.08 * std::sin(2 * a + s.seed) + 0.06 * std::sin(3 * a + 2 * s.seed) +
               0.04 * std::sin(5 * a + s.seed * 0.7);
    };
    auto height = [&](double x, double y) {
        const double dx = (x - s.cx) / s.rx, dy = (y - s.cy) / s.ry;
        const double a = std::atan2(dy, dx);
        const double d = std::hypot(dx, dy) / radius(a);
        if (d >= 1) return -1.0;
        const double lumps = 0.12 * (Fbm(x, y, 4, 3, s.seed, 64) - 0.5);
        return std::pow(1 - d * d, 0.55) + lumps * (1 - d);
    };
    QImage obj(size, QImage::Format_ARGB32);
    obj.fill(0);
    constexpr int kSub = 4;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            double r = 0, g = 0, b = 0, n = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = x + (sx + 0.5) / kSub, py = y + (sy + 0.5) / kSub;
                    const double hgt = height(px, py);
                    if (hgt < 0) continue;
                    const double e = 0.6;
                    const double gx = (height(px + e, py) - height(px - e, py)) / (2 * e);
                    const double gy = (height(px, py + e) - height(px, py - e)) / (2 * e);
                    // normal (-gx*k, -gy*k, 1), light from the top left
                    const double k = 9;
                    double nx = -gx * k, ny = -gy * k, nz = 1;
                    const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
                    nx /= nl;
                    ny /= nl;
                    nz /= nl;
                    const double lit = std::max(0.0, nx * -0.55 + ny * -0.6 + nz * 0.58);
                    double v = 0.1 + 0.6 * lit + 0.1 * (Noise(px, py, 32, s.seed + 1, 64) - 0.5);
                    const double fleck = Noise(px, py, 64, s.seed + 2, 64);
                    if (fleck > 0.8) v += 0.12;
                    if (fleck < 0.12) v -= 0.12;
                    QRgb c = Blend(Ramp::Stone, v);
                    if (s.mossy) {
                        // moss grows in cushions on the stone's shady, damp lower side: tufts
                        // of dark and light green, thinning out in specks at its edge
                        const double moss = Fbm(px, py, 8, 3, s.seed + 3, 64) + 0.22 * ny;
                        const double tuft = (Hash(static_cast<int>(px * 1.5),
                                                  static_cast<int>(py * 1.5), s.seed + 4) &
                                             255) /
                                            255.0;
                        const double edge = moss - 0.6;
                        if (edge > 0.06 || (edge > -0.03 && tuft > 0.55 - 6 * edge)) {
                            const double cushion = std::clamp(edge * 6, 0.0, 1.0);
                            const double m =
                                0.12 + 0.45 * v + 0.25 * cushion * tuft + 0.18 * (tuft - 0.5);
                            c = Blend(tuft > 0.8 ? Ramp::Olive : Ramp::Grass, m);
                        }
                    }
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    n += 1;
                }
            }
            if (n == 0) continue;
            obj.setPixel(x, y,
                         qRgba(static_cast<int>(r / n), static_cast<int>(g / n),
                               static_cast<int>(b / n), static_cast<int>(255 * n / (kSub * kSub))));
        }
    }
    DropShadow(img, obj, 2, 2, 0.5, 2);
    Over(img, obj);
    SnapImage(img);
    return img;
}

// --- level 1: stump and twig ----------------------------------------------------------------

void Stump(QPainter& p) {
    const QPointF c(33, 41);
    Rng rng(301);
    // roots: a few, of uneven size and spacing, each bending and wandering as it goes, thick
    // at the stump and narrowing to nothing as it sinks into the grass
    struct Root {
        double a, len, w, bend;
    };
    const Root roots[] = {{0.22, 58, 15, 0.9},  {0.95, 46, 11, -1.0}, {1.5, 62, 16, 0.6},
                          {2.25, 40, 12, -0.8}, {3.5, 33, 9, 0.9},    {4.35, 36, 10, -0.6},
                          {5.3, 42, 13, 0.8},   {5.85, 52, 10, -0.9}};
    for (const Root& r : roots) {
        const QPointF dir(std::cos(r.a), std::sin(r.a));
        const QPointF side(-dir.y(), dir.x());
        constexpr int kSteps = 16;
        std::vector<QPointF> mid, left, right;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = double(i) / kSteps;
            const double wander = r.bend * r.len * 0.22 * t * t + 2.2 * std::sin(t * 9 + r.a * 3);
            mid.push_back(c + dir * (r.len * t) + side * wander);
        }
        for (int i = 0; i <= kSteps; ++i) {
            const double t = double(i) / kSteps;
            const QPointF along = mid[std::min(i + 1, kSteps)] - mid[std::max(i - 1, 0)];
            const double l = std::hypot(along.x(), along.y());
            const QPointF n(-along.y() / l, along.x() / l);
            // full width under the bark, then a long taper out in the grass
            const double out = std::clamp((t * r.len - 24) / (r.len - 24), 0.0, 1.0);
            const double half =
                r.w * std::pow(1 - out, 1.4) * (1 + 0.15 * std::sin(t * 13 + r.a)) + 0.3;
            left.push_back(mid[i] + n * half);
            right.push_back(mid[i] - n * half);
        }
        QPainterPath path;
        path.moveTo(left.front());
        for (const QPointF& q : left)
            path.lineTo(q);
        for (auto it = right.rbegin(); it != right.rend(); ++it)
            path.lineTo(*it);
        path.closeSubpath();
        const QPointF end = mid.back();
        const QLinearGradient g =
            Shaded(QLinearGradient(c, end), {{0.0, C(Ramp::Brown, 0.42)},
                                             {0.55, C(Ramp::Brown, 0.34)},
                                             {0.85, QColor(0x6e, 0x40, 0x18, 150)},
                                             {1.0, QColor(0x4a, 0x2a, 0x10, 0)}});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Tone(Ramp::DarkBrown, 1)));
        p.save();
        p.translate(0.8, 0.8);
        p.drawPath(path);
        p.restore();
        p.setBrush(g);
        p.drawPath(path);
        // a lit ridge along the root's upper side, fading with it
        QPainterPath ridge;
        ridge.moveTo(mid.front());
        for (int i = 1; i <= kSteps * 3 / 4; ++i)
            ridge.lineTo(mid[i] + (left[i] - mid[i]) * 0.4);
        const QLinearGradient hl =
            Shaded(QLinearGradient(c, end), {{0.0, C(Ramp::Brown, 0.68)},
                                             {0.6, C(Ramp::Brown, 0.55)},
                                             {1.0, QColor(0xb4, 0x78, 0x38, 0)}});
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(hl), r.w * 0.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(ridge);
    }
    // bark: a rough dark ring with furrows
    QPainterPath bark;
    for (int i = 0; i <= 90; ++i) {
        const double a = i * 2 * kPi / 90;
        const double r = 28 + 1.4 * std::sin(a * 11) + rng.Uni(-0.7, 0.7);
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            bark.moveTo(q);
        else
            bark.lineTo(q);
    }
    bark.closeSubpath();
    p.setPen(QPen(QColor(Tone(Ramp::DarkBrown, 0)), 1.2));
    p.setBrush(Shaded(QRadialGradient(c, 29, c - QPointF(9, 9)),
                      {{0.0, C(Ramp::Brown, 0.6)}, {1.0, C(Ramp::DarkBrown, 0.4)}}));
    p.drawPath(bark);
    p.setPen(QPen(C(Ramp::DarkBrown, 0.15), 0.9));
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * kPi / 40 + rng.Uni(-0.05, 0.05);
        p.drawLine(QPointF(c.x() + 23.5 * std::cos(a), c.y() + 23.5 * std::sin(a)),
                   QPointF(c.x() + 27.5 * std::cos(a), c.y() + 27.5 * std::sin(a)));
    }
    // the cut: pale wood with year rings, a dark heart and two cracks
    p.setBrush(Shaded(QRadialGradient(c, 22, c - QPointF(5, 6)),
                      {{0.0, C(Ramp::Wood, 0.85)}, {1.0, C(Ramp::Wood, 0.62)}}));
    p.setPen(QPen(C(Ramp::Wood, 0.32), 1.2));
    p.drawEllipse(c, 22.5, 21.5);
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 7; ++k) {
        p.setPen(QPen(C(Ramp::Wood, 0.48 + 0.025 * k), 0.7));
        const double r = k * 2.85 + rng.Uni(-0.4, 0.4);
        p.drawEllipse(c + QPointF(rng.Uni(-0.5, 0.5), rng.Uni(-0.5, 0.5)), r, r * 0.96);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(C(Ramp::Wood, 0.35));
    p.drawEllipse(c + QPointF(0.5, 0.3), 2.0, 1.8);
    p.setPen(QPen(C(Ramp::Wood, 0.22), 1.0));
    QPainterPath crack;
    crack.moveTo(c + QPointF(21, -4));
    crack.lineTo(c + QPointF(15, -2.5));
    crack.lineTo(c + QPointF(11, -3.5));
    crack.lineTo(c + QPointF(6, -1.5));
    crack.moveTo(c + QPointF(-9, 20));
    crack.lineTo(c + QPointF(-6, 14));
    crack.lineTo(c + QPointF(-6.5, 10));
    p.drawPath(crack);
    // moss on the shady side of the bark
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        const double a = rng.Uni(1.9, 3.9);
        const double r = rng.Uni(23, 28.5);
        p.setBrush(C(Ramp::Grass, rng.Uni(0.45, 0.85)));
        p.drawEllipse(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)), 1.5, 1.5);
    }
}

void Twig(QPainter& p) {
    auto branch = [&p](QPainterPath path, double w) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(Tone(Ramp::DarkBrown, 1)), w + 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(C(Ramp::Brown, 0.42), w, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.save();
        p.translate(-0.3, -w * 0.28);
        p.setPen(QPen(C(Ramp::Brown, 0.72), w * 0.32, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.restore();
    };
    QPainterPath main;
    main.moveTo(7, 19);
    main.cubicTo(40, 12, 70, 20, 120, 13);
    QPainterPath s1;
    s1.moveTo(44, 16);
    s1.quadTo(52, 8, 60, 5);
    QPainterPath s2;
    s2.moveTo(86, 16);
    s2.quadTo(96, 22, 104, 27);
    QPainterPath s3;
    s3.moveTo(25, 17);
    s3.quadTo(20, 22, 14, 26);
    branch(s1, 2.2);
    branch(s2, 2.2);
    branch(s3, 1.8);
    branch(main, 5.6);
    // the thin end and a broken stub
    p.setPen(Qt::NoPen);
    p.setBrush(C(Ramp::Wood, 0.8));
    p.drawEllipse(QPointF(7, 19), 2.0, 2.3);
    p.setBrush(C(Ramp::Wood, 0.55));
    p.drawEllipse(QPointF(7, 19), 1.0, 1.2);
    // two leaves
    auto leaf = [&p](QPointF at, double angle, double len) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        QPainterPath l;
        l.moveTo(0, 0);
        l.quadTo(len * 0.5, -len * 0.35, len, 0);
        l.quadTo(len * 0.5, len * 0.35, 0, 0);
        p.setPen(QPen(QColor(Tone(Ramp::Grass, 1)), 0.8));
        p.setBrush(C(Ramp::Olive, 0.75));
        p.drawPath(l);
        p.setPen(QPen(C(Ramp::Olive, 0.45), 0.6));
        p.drawLine(QPointF(0, 0), QPointF(len * 0.9, 0));
        p.restore();
    };
    leaf(QPointF(60, 5), -10, 11);
    leaf(QPointF(104, 27), 20, 10);
}

// --- level 2: the scorpion --------------------------------------------------------------------

// A segment of shell between two points: an ellipse along the line, `width` across.
BodyPart Segment(QPointF a, QPointF b, double width, Ramp ramp, double gloss, double brightness = 0,
                 bool tube = false) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const double tilt = std::atan2(-d.x(), d.y()) * 180 / kPi;
    BodyPart p = Part((a.x() + b.x()) / 2, (a.y() + b.y()) / 2, width / 2,
                      len / 2 + width * (tube ? 0.45 : 0.18), ramp, gloss, tilt, brightness);
    p.tube = tube;
    return p;
}

// Chitin: a grain of darker and lighter specks over the shading, and on a plate a dark
// band at its rear edge where the next plate overlaps it.
std::function<std::optional<Ink>(double, double)> Chitin(Ramp ramp, double rx, double ry,
                                                         std::uint32_t seed, bool plate) {
    return [=](double a, double b) -> std::optional<Ink> {
        const int gx = static_cast<int>(std::floor((a + 1) * rx * 0.8));
        const int gy = static_cast<int>(std::floor((b + 1) * ry * 0.8));
        const double grain = (Hash(gx, gy, seed) & 255) / 255.0;
        double f = 0.9 + 0.22 * grain;
        if (plate && b > 0.55) f *= 0.72;
        if (plate && std::abs(a) < 0.05) f *= 0.85;  // the keel down the middle
        return Ink{ramp, f};
    };
}

void Scorpion(QImage& img) {
    Creature c;
    c.outline = 0xff0c0804u;
    c.limb_colour = Tone(Ramp::DarkBrown, 0);
    c.limbs_under = true;
    // an amber desert scorpion: its shell lighter and more golden than the brown enemies,
    // so one crossing its back does not vanish into it
    const Ramp shell = Ramp::Bun;
    const Ramp limb = Ramp::Bun;
    std::uint32_t seed = 500;
    auto add = [&](BodyPart p, bool plate = false) {
        p.pattern = Chitin(p.ramp, p.rx, p.ry, ++seed, plate);
        c.parts.push_back(p);
    };
    // eight walking legs, all from the front body (the shield over the head), none from the
    // ribbed belly behind it: the front pair reaching forward, the last pair back. Each bends
    // at the knee, so thigh and shin turn against each other, and ends in a short foot.
    for (double s : {-1.0, 1.0}) {
        for (int k = 0; k < 4; ++k) {
            const double way = (-32 + k * 30) * kPi / 180;  // from straight out, + toward the tail
            const QPointF hip(72 + s * (12 + k * 1.8), 74 + k * 7.5);
            auto step = [&](QPointF from, double turn, double len) {
                const double a = way + turn * kPi / 180;
                return from + QPointF(s * std::cos(a), std::sin(a)) * len;
            };
            const QPointF knee = step(hip, -18, 24 - k);
            const QPointF ankle = step(knee, 28, 20);
            const QPointF foot = step(ankle, 50, 8);
            add(Segment(hip, knee, 5.2 - k * 0.2, limb, 0.4, -0.2));
            add(Segment(knee, ankle, 4.2 - k * 0.2, limb, 0.4, -0.15));
            add(Segment(ankle, foot, 2.8, limb, 0.3, -0.2));
        }
    }
    // the tail: five segments down from the body, curling to the right and up, then the
    // venom bulb and the sting
    const QPointF tail[] = {{72, 150}, {72, 165}, {75, 180}, {85, 192}, {100, 195}, {112, 186}};
    for (int i = 0; i < 5; ++i)
        add(Segment(tail[i], tail[i + 1], 14.5 - i * 0.6, shell, 0.55, 0.1), true);
    add(Part(117, 174, 6.5, 8.5, Ramp::Wood, 0.8, -25, -0.05));             // venom bulb
    add(Segment({118, 167}, {113, 157}, 3.2, Ramp::DarkBrown, 0.5, -0.2));  // the sting
    // body: seven plates from the back forward, then the head shield
    for (int i = 0; i < 7; ++i) {
        const double w = 23 - std::abs(i - 3.0) * 1.9;
        add(Part(72, 146 - i * 8.2, w, 6.8, shell, 0.5, 0, 0.08), true);
    }
    add(Part(72, 84, 18.5, 16.5, shell, 0.5, 0, 0.1));
    // the pedipalps: upper arm, forearm, a swollen hand, and the pincer: two stout fingers
    // that taper to points and open forward in a V, the ground showing between them
    for (double s : {-1.0, 1.0}) {
        const QPointF shoulder(72 + s * 12, 74), elbow(72 + s * 32, 64), wrist(72 + s * 40, 50);
        add(Segment(shoulder, elbow, 9, limb, 0.45, -0.05));
        add(Segment(elbow, wrist, 10, limb, 0.45, 0.0));
        add(Part(72 + s * 41, 38, 11.5, 15.5, limb, 0.6, s * 14, 0.08));  // the hand
        // fixed finger (outside) and moving finger (inside), each a curve of tapering pieces
        auto finger = [&](QPointF base, QPointF bend, QPointF tip, double w0) {
            constexpr int kPieces = 4;
            QPointF prev = base;
            for (int i = 1; i <= kPieces; ++i) {
                const double t = double(i) / kPieces;
                const QPointF q = (1 - t) * (1 - t) * base + 2 * t * (1 - t) * bend + t * t * tip;
                const double w = w0 * (1 - 0.78 * (t - 0.5 / kPieces));
                c.parts.push_back(Segment(prev, q, w, limb, 0.3, 0.1 - 0.1 * t, true));
                prev = q;
            }
        };
        finger({72 + s * 47, 27}, {72 + s * 53, 11}, {72 + s * 48, 0.5}, 10);
        finger({72 + s * 36, 26}, {72 + s * 30, 11}, {72 + s * 33, 1}, 8.5);
    }
    // eyes on the head shield
    c.parts.push_back(Part(68.5, 76, 2.0, 2.0, Ramp::Grey, 0.9, 0, -0.3));
    c.parts.push_back(Part(75.5, 76, 2.0, 2.0, Ramp::Grey, 0.9, 0, -0.3));
    Placement at;
    at.pivot = at.at = {0, 0};
    QImage layer(img.size(), QImage::Format_ARGB32);
    layer.fill(0);
    PaintPixelCreature(layer, c, at);
    DropShadow(img, layer, 4, 4, 0.45, 2);
    Over(img, layer);
}

// --- level 3: the table top -------------------------------------------------------------------

void Hamburger(QPainter& p) {
    const QPointF c(47, 46);
    Rng rng(331);
    // lettuce fringe, cheese corners and the patty's edge peeping out under the bun
    QPainterPath lettuce;
    for (int i = 0; i <= 120; ++i) {
        const double a = i * 2 * kPi / 120;
        const double r = 40 + 2.2 * std::sin(a * 17) + 1.2 * std::sin(a * 7 + 1);
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            lettuce.moveTo(q);
        else
            lettuce.lineTo(q);
    }
    p.setPen(QPen(QColor(Tone(Ramp::Grass, 1)), 1));
    p.setBrush(C(Ramp::Grass, 0.7));
    p.drawPath(lettuce);
    p.setPen(QPen(QColor(Tone(Ramp::Yellow, 2)), 1));
    p.setBrush(C(Ramp::Yellow, 0.6));
    for (double a : {0.6, 2.4, 4.1, 5.5}) {
        QPolygonF tri;
        tri << QPointF(c.x() + 30 * std::cos(a - 0.5), c.y() + 30 * std::sin(a - 0.5))
            << QPointF(c.x() + 43 * std::cos(a), c.y() + 43 * std::sin(a))
            << QPointF(c.x() + 30 * std::cos(a + 0.5), c.y() + 30 * std::sin(a + 0.5));
        p.drawPolygon(tri);
    }
    p.setPen(QPen(QColor(Tone(Ramp::DarkBrown, 0)), 1));
    p.setBrush(C(Ramp::DarkBrown, 0.45));
    p.drawEllipse(c, 38.5, 38);
    // the bun: a glossy dome
    const QRadialGradient bun =
        Shaded(QRadialGradient(c, 37, c - QPointF(11, 12)), {{0.0, C(Ramp::Bun, 0.95)},
                                                             {0.45, C(Ramp::Bun, 0.7)},
                                                             {0.85, C(Ramp::Bun, 0.45)},
                                                             {1.0, C(Ramp::Bun, 0.22)}});
    p.setPen(QPen(QColor(Tone(Ramp::Bun, 0)), 1));
    p.setBrush(bun);
    p.drawEllipse(c, 36.5, 36);
    // sesame seeds, each with a little shadow
    for (int i = 0; i < 34; ++i) {
        const double a = rng.Uni(0, 2 * kPi), r = std::sqrt(rng.Uni(0, 1)) * 29;
        const QPointF s(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        p.save();
        p.translate(s);
        p.rotate(rng.Uni(0, 180));
        p.setPen(Qt::NoPen);
        p.setBrush(C(Ramp::Bun, 0.15));
        p.drawEllipse(QPointF(0.6, 0.6), 2.6, 1.3);
        p.setBrush(C(Ramp::Sand, 0.95));
        p.drawEllipse(QPointF(0, 0), 2.6, 1.3);
        p.restore();
    }
}

void Book(QPainter& p) {
    // pages seen at the right and bottom edges, then the cover on top
    // the pages' edges lie in the cover's shade (the results lines and the prompt pass over
    // them, and its thin letters need the lightest of what lies beneath them well below white)
    p.setPen(QPen(QColor(Tone(Ramp::Stone, 3)), 0.8));
    p.setBrush(C(Ramp::Sand, 0.2));
    p.drawRoundedRect(QRectF(10, 8, 120, 157), 2, 2);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(C(Ramp::Sand, 0.05), 0.5));
        p.drawLine(QPointF(12, 161.5 - i * 1.1), QPointF(127 - i * 0.3, 161.5 - i * 1.1));
        p.drawLine(QPointF(126.5 - i * 1.1, 10), QPointF(126.5 - i * 1.1, 160));
    }
    const QLinearGradient cover =
        Shaded(QLinearGradient(4, 0, 124, 0), {{0.0, C(Ramp::Blue, 0.2)},
                                               {0.12, C(Ramp::Blue, 0.45)},
                                               {0.5, C(Ramp::Blue, 0.38)},
                                               {1.0, C(Ramp::Blue, 0.28)}});
    p.setPen(QPen(QColor(Tone(Ramp::Blue, 0)), 1.2));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(4, 4, 120, 157), 3, 3);
    // the spine's hinge and ridges
    p.setPen(QPen(C(Ramp::Blue, 0.1), 1.2));
    p.drawLine(QPointF(17, 5), QPointF(17, 160));
    p.setPen(QPen(C(Ramp::Blue, 0.6), 0.8));
    p.drawLine(QPointF(18.5, 5), QPointF(18.5, 160));
    for (double y : {22.0, 140.0}) {
        p.setPen(QPen(C(Ramp::Yellow, 0.35), 1.4));
        p.drawLine(QPointF(5, y), QPointF(16, y));
    }
    // a frame and a title block of lines in old, dull gold (the results lines pass over it)
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(C(Ramp::Yellow, 0.27), 1.2));
    p.drawRect(QRectF(28, 16, 86, 132));
    p.setPen(QPen(C(Ramp::Yellow, 0.22), 0.7));
    p.drawRect(QRectF(31, 19, 80, 126));
    p.setPen(QPen(C(Ramp::Yellow, 0.42), 3));
    p.drawLine(QPointF(44, 46), QPointF(98, 46));
    p.setPen(QPen(C(Ramp::Yellow, 0.38), 2));
    p.drawLine(QPointF(52, 56), QPointF(90, 56));
    // an emblem: a gold ant in a circle
    p.setPen(QPen(C(Ramp::Yellow, 0.6), 1.2));
    p.drawEllipse(QPointF(71, 98), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(C(Ramp::Yellow, 0.7));
    p.drawEllipse(QPointF(71, 89), 3.2, 3);
    p.drawEllipse(QPointF(71, 96.5), 2.2, 3);
    p.drawEllipse(QPointF(71, 106), 4.2, 5);
    p.setPen(QPen(C(Ramp::Yellow, 0.7), 1));
    for (double dy : {-2.0, 0.0, 2.0}) {
        p.drawLine(QPointF(71, 96 + dy), QPointF(62, 93 + dy * 3));
        p.drawLine(QPointF(71, 96 + dy), QPointF(80, 93 + dy * 3));
    }
}

// Handwriting at the pixel: small joined letters of one-pixel strokes along a baseline,
// in words of uneven length, so it reads as writing and stays crisp at any zoom. Letters
// are two pixels high, ascenders and descenders reach three more.
void Handwriting(QImage& img, int x, int baseline, int end, QRgb ink, Rng& rng) {
    using Stroke = std::vector<QPoint>;
    struct Letter {
        int width;
        std::vector<Stroke> strokes;
    };
    static const std::vector<Letter> letters = {
        {3, {{{0, -1}, {1, -2}, {2, -1}, {1, 0}, {0, -1}}}},                     // o
        {3, {{{2, -1}, {1, -2}, {0, -1}, {1, 0}, {2, -1}}, {{2, -2}, {2, 0}}}},  // a
        {3, {{{0, -1}, {2, -1}, {1, -2}, {0, -1}, {1, 0}, {2, 0}}}},             // e
        {2, {{{0, 0}, {1, -5}, {1, 0}}}},                                        // l
        {3, {{{0, 0}, {0, -2}, {1, -2}, {2, -1}, {2, 0}}}},                      // n
        {5, {{{0, 0}, {0, -2}, {1, -2}, {2, -1}, {2, 0}}, {{2, -1}, {3, -2}, {4, -1}, {4, 0}}}},
        {3, {{{1, -4}, {1, 0}, {2, 0}}, {{0, -3}, {2, -3}}}},                            // t
        {1, {{{0, -2}, {0, 0}}, {{0, -4}}}},                                             // i
        {3, {{{2, -1}, {1, -2}, {0, -1}, {1, 0}, {2, -1}}, {{2, -5}, {2, 0}}}},          // d
        {3, {{{0, -5}, {0, 0}}, {{0, -2}, {1, -2}, {2, -1}, {2, 0}}}},                   // h
        {3, {{{0, 0}, {0, -2}}, {{0, -1}, {1, -2}, {2, -2}}}},                           // r
        {3, {{{0, -2}, {0, -1}, {1, 0}, {2, -1}, {2, -2}, {2, 0}}}},                     // u
        {3, {{{2, -1}, {1, -2}, {0, -1}, {1, 0}, {2, -1}}, {{2, -2}, {2, 2}, {0, 2}}}},  // g
    };
    while (x < end) {
        const int count = 2 + rng.Int(6);
        if (x + count * 4 > end) break;
        for (int i = 0; i < count; ++i) {
            const Letter& l =
                letters[static_cast<size_t>(rng.Int(static_cast<int>(letters.size())))];
            for (const Stroke& st : l.strokes) {
                if (st.size() == 1) {
                    img.setPixel(x + st[0].x(), baseline + st[0].y(), ink);
                    continue;
                }
                for (size_t k = 0; k + 1 < st.size(); ++k) {
                    PixelLine(img, QPointF(x + st[k].x() + 0.5, baseline + st[k].y() + 0.5),
                              QPointF(x + st[k + 1].x() + 0.5, baseline + st[k + 1].y() + 0.5),
                              ink);
                }
            }
            x += l.width;
            // joined to the next letter along the baseline
            if (i + 1 < count) img.setPixel(x, baseline, ink);
            x += 1;
        }
        x += 3 + rng.Int(2);  // the space between words
    }
}

void Notepad(QPainter& p) {
    // the card back, then the paper with its rules, margin and writing
    p.setPen(QPen(QColor(Tone(Ramp::Brown, 1)), 1));
    p.setBrush(C(Ramp::Bun, 0.45));
    p.drawRect(QRectF(7, 14, 126, 173));
    p.setPen(QPen(QColor(Tone(Ramp::Stone, 5)), 0.8));
    p.setBrush(C(Ramp::Yellow, 0.97));
    // with a dog-eared corner
    p.drawPath(Polygon({{8, 18}, {132, 18}, {132, 172}, {118, 186}, {8, 186}}));
    p.setBrush(C(Ramp::Sand, 0.8));
    p.drawPath(Polygon({{132, 172}, {120, 174}, {118, 186}}));
    p.setPen(QPen(C(Ramp::Blue, 0.75), 0.7));
    for (double y = 38; y < 182; y += 9)
        p.drawLine(QPointF(9, y), QPointF(y > 170 ? 120 : 131, y));
    p.setPen(QPen(C(Ramp::Red, 0.6), 0.9));
    p.drawLine(QPointF(26, 19), QPointF(26, 185));
    // a doodle of an ant and a circled word lower down
    p.setPen(QPen(C(Ramp::Blue, 0.3), 1.0));
    p.drawEllipse(QPointF(60, 140), 4, 3.5);
    p.drawEllipse(QPointF(68, 140), 3, 2.5);
    p.drawEllipse(QPointF(77, 140), 5.5, 4.5);
    for (double dx : {-2.0, 0.0, 2.0}) {
        p.drawLine(QPointF(68 + dx, 140), QPointF(66 + dx * 3, 133));
        p.drawLine(QPointF(68 + dx, 140), QPointF(66 + dx * 3, 147));
    }
    p.setPen(QPen(C(Ramp::Red, 0.45), 1.0));
    p.drawEllipse(QPointF(104, 158), 16, 6);
    // spiral binding along the top
    for (double x = 14; x < 130; x += 7.5) {
        p.setPen(Qt::NoPen);
        p.setBrush(C(Ramp::Grey, 0.1));
        p.drawEllipse(QPointF(x + 2, 22), 1.6, 1.6);
        p.setPen(QPen(C(Ramp::Grey, 0.3), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(x - 0.5, 9, 5, 14), 0, 180 * 16);
        p.setPen(QPen(C(Ramp::Grey, 0.85), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(x - 0.5, 9.5, 5, 13), 60 * 16, 100 * 16);
    }
}

void Pen(QPainter& p) {
    auto body = [](double x0, double x1, Ramp r, double lo, double hi) {
        const QLinearGradient g = Shaded(
            QLinearGradient(x0, 0, x1, 0),
            {{0.0, C(r, lo)}, {0.3, C(r, hi)}, {0.55, C(r, (lo + hi) / 2)}, {1.0, C(r, lo * 0.6)}});
        return QBrush(g);
    };
    const QPen edge(QColor(Tone(Ramp::Blue, 0)), 0.9);
    p.setPen(edge);
    // barrel
    p.setBrush(body(3, 14, Ramp::Blue, 0.2, 0.7));
    p.drawRoundedRect(QRectF(3.5, 30, 10, 88), 2, 2);
    // grip with ribs
    p.setBrush(body(3, 14, Ramp::Grey, 0.2, 0.55));
    p.drawRect(QRectF(3.8, 112, 9.4, 16));
    p.setPen(QPen(C(Ramp::Grey, 0.08), 0.6));
    for (double y = 114; y < 128; y += 2.2)
        p.drawLine(QPointF(4, y), QPointF(13, y));
    // cone and tip
    p.setPen(edge);
    p.setBrush(body(4, 13, Ramp::Grey, 0.4, 0.95));
    p.drawPath(Polygon({{4, 128}, {13, 128}, {9.2, 139}, {7.8, 139}}));
    p.setBrush(C(Ramp::Grey, 0.15));
    p.drawEllipse(QPointF(8.5, 140), 1.2, 1.2);
    // cap with its clip
    p.setBrush(body(3, 14, Ramp::Blue, 0.12, 0.5));
    p.drawRoundedRect(QRectF(3, 3, 11, 32), 3, 3);
    p.setBrush(body(7, 11, Ramp::Grey, 0.45, 1.0));
    p.drawRoundedRect(QRectF(7, 6, 3.5, 38), 1.5, 1.5);
    p.setBrush(C(Ramp::Grey, 0.9));
    p.drawEllipse(QPointF(8.7, 42), 2.2, 2.2);
}

void Diskette(QPainter& p) {
    // the plastic shell with its cut corner
    const QPainterPath shell = Polygon({{15, 2}, {92, 2}, {96, 6}, {96, 94}, {15, 94}});
    p.setPen(QPen(QColor(Tone(Ramp::Grey, 0)), 1));
    p.setBrush(Shaded(QLinearGradient(15, 2, 96, 94),
                      {{0.0, C(Ramp::Grey, 0.32)}, {1.0, C(Ramp::Grey, 0.16)}}));
    p.drawPath(shell);
    p.setPen(QPen(C(Ramp::Grey, 0.42), 0.8));
    p.drawLine(QPointF(16.5, 3.5), QPointF(91, 3.5));
    p.drawLine(QPointF(16.5, 3.5), QPointF(16.5, 93));
    // metal shutter with its window
    const QLinearGradient m =
        Shaded(QLinearGradient(32, 0, 76, 0),
               {{0.0, C(Ramp::Grey, 0.55)}, {0.4, C(Ramp::Grey, 0.95)}, {1.0, C(Ramp::Grey, 0.6)}});
    p.setPen(QPen(C(Ramp::Grey, 0.3), 0.8));
    p.setBrush(m);
    p.drawRect(QRectF(32, 2, 46, 30));
    p.setBrush(C(Ramp::Grey, 0.12));
    p.drawRect(QRectF(60, 7, 9, 20));
    p.setBrush(C(Ramp::Purple, 0.3));
    p.drawRect(QRectF(61, 9, 7, 16));
    // the label sits low on the shell, clear of the results line that passes above it; its
    // writing is added at the pixel afterwards
    p.setPen(QPen(C(Ramp::Grey, 0.6), 0.8));
    p.setBrush(C(Ramp::Grey, 0.98));
    p.drawRect(QRectF(24, 62, 64, 30));
    p.setPen(QPen(C(Ramp::Red, 0.55), 2.0));
    p.drawLine(QPointF(25, 66), QPointF(87, 66));
    p.setPen(QPen(C(Ramp::Blue, 0.6), 0.6));
    for (double y = 76; y < 90; y += 7)
        p.drawLine(QPointF(27, y), QPointF(85, y));
    // write-protect window and the notch
    p.setPen(QPen(C(Ramp::Grey, 0.05), 0.8));
    p.setBrush(C(Ramp::Grey, 0.05));
    p.drawRect(QRectF(88, 84, 5, 6));
    p.drawRect(QRectF(19, 84, 4, 6));
}

// --- level 4: the bottle ----------------------------------------------------------------------

// Green glass lying on the tiles, seen from above, its mouth pointing down; the caller turns
// it. The body runs on past the picture's top edge, which is the edge of the field. The tiles
// show through the glass, squeezed by its curve and tinted; the glass darkens toward its rim,
// where the light crosses the most of it, and the light from the top left leaves long
// highlights along it. Light falls from the picture's -x side in this frame.
QImage BottlePart(const QImage& ground) {
    const int w = ground.width(), h = ground.height();  // 128x64, neck pointing down
    QImage img = ground.copy();
    auto half_width = [&](double y) {
        // shoulder: from the body (56.5) curving in to the neck (15)
        if (y < 30) {
            const double t = y / 30;  // a round shoulder: wide, then in quickly to the neck
            return 15 + (56.5 - 15) * std::sqrt(std::max(0.0, 1 - t * t));
        }
        if (y < 50) return 14.0;
        if (y < 58) return 16.5;  // the lip
        return -1.0;
    };
    constexpr int kSub = 4;
    const double cx = w / 2.0;
    auto under = [&](double x, double y) {
        const int bx = std::clamp(static_cast<int>(std::floor(x)), 0, w - 1);
        const int by = std::clamp(static_cast<int>(std::floor(y)), 0, h - 1);
        return ground.pixel(bx, by);
    };
    auto glass = [&](double px, double py) -> QRgb {
        const double hw = half_width(py);
        const double u = (px - cx) / hw;  // -1..1 across the glass
        const double au = std::abs(u);
        // how steeply the outline runs here: where the shoulder turns in, the glass is seen
        // more from its side and looks thicker
        const double slope = std::min(1.0, std::abs(half_width(py + 0.5) - half_width(py - 0.5)));
        const bool neck = py >= 30;
        // the floor through the glass: pulled toward the middle and a little down the bottle
        const double bend = 0.78 + 0.12 * (1 - u * u);
        QRgb c = under(cx + u * hw * bend, py + 2.5 * (1 - u * u) * (neck ? 0.3 : 1.0));
        const double thick = 0.3 + 0.55 * std::pow(au, 5) + 0.25 * slope + (neck ? 0.14 : 0.0);
        // the glass tints the floor without lightening it: texts pass over the bottles, and
        // the floor's lightness is what keeps them readable; only the rim turns darker
        const QRgb tint =
            au < 0.8 ? Tone(Ramp::Glass, 4) : Blend(Ramp::Glass, 0.5 - 0.45 * (au - 0.8) / 0.2);
        c = Mix(c, tint, std::min(0.9, thick));
        // the rim: a dark band of glass seen edge-on, a thin bright line just inside it
        if (au > 0.9) c = Mix(c, Tone(Ramp::Glass, 1), 0.55 + 3 * (au - 0.9));
        if (au > 0.8 && au < 0.86) c = Mix(c, Tone(Ramp::Glass, 6), 0.25);
        // highlights: a sharp streak and a broad glow on the lit side, a faint one opposite
        const double streak = std::exp(-std::pow((u + 0.5) / 0.05, 2));
        const double glow = std::exp(-std::pow((u + 0.38) / 0.2, 2));
        const double back = std::exp(-std::pow((u - 0.62) / 0.05, 2));
        c = Mix(c, Tone(Ramp::Glass, 7), 0.1 * glow);
        c = Mix(c, Tone(Ramp::Glass, 6), 0.8 * streak * (neck ? 0.8 : 1.0));
        c = Mix(c, Tone(Ramp::Glass, 7), 0.45 * back);
        if (py >= 50 && py < 58) {
            // the lip: a thick ring, lit on its near edge and dark on its far one
            const double v = (py - 50) / 8;
            c = Mix(c, Tone(Ramp::Glass, 2), 0.35 + 0.2 * std::sin(v * kPi));
            if (py < 51) c = Mix(c, Tone(Ramp::Glass, 0), 0.7);
            if (py > 51.5 && py < 52.5) c = Mix(c, Tone(Ramp::Glass, 7), 0.6);
            if (py >= 57) c = Mix(c, Tone(Ramp::Glass, 0), 0.6);
        }
        if (py >= 55 && au < 0.55) c = Mix(c, Tone(Ramp::Glass, 0), 0.75);  // the open mouth
        return c;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            bool touched = false;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = x + (sx + 0.5) / kSub, py = y + (sy + 0.5) / kSub;
                    const double hw = half_width(py);
                    const double u = hw > 0 ? (px - cx) / hw : 9;
                    QRgb c = ground.pixel(x, y);
                    if (std::abs(u) <= 1) {
                        c = glass(px, py);
                        touched = true;
                    } else {
                        // the shadow, on the far side from the light and past the mouth; green
                        // glass lets some light through, so it is shallow and tinted
                        const double hs = half_width(py - 2.5);
                        const double us = hs > 0 ? (px - 3 - cx) / hs : 9;
                        if (std::abs(us) <= 1) {
                            c = Mix(c, Tone(Ramp::Glass, 1), 0.3);
                            touched = true;
                        }
                    }
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            if (!touched) continue;  // the floor itself, to the pixel
            const int n = kSub * kSub;
            img.setPixel(
                x, y,
                qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)));
        }
    }
    return img;
}

QImage Bottle(const Pictures& pics, const std::string& name) {
    int level = 0;
    const Placed at = Home(name, &level);
    QTransform turn;
    QSize size(128, 64);
    if (name == "pullo2") turn.scale(1, -1);  // neck up, rising from the bottom edge
    if (name == "pullo3") {
        turn.rotate(90);  // neck left, reaching in from the right edge
        size = QSize(63, 128);
    }
    // paint in the neck-down frame on the ground turned the same way, then turn back
    const QImage ground = GroundCrop(pics, level, QRect(at.at, size));
    QImage flat = ground.transformed(turn.inverted());
    if (name == "pullo3") {
        // 63 long when turned: one more row at the body's end, which lies on the field's edge
        // and is cut off again after turning back, so the floor keeps its place to the pixel
        QImage padded(128, 64, QImage::Format_RGB32);
        QPainter p(&padded);
        p.drawImage(0, 1, flat);
        p.drawImage(0, 0, flat.copy(0, 0, 128, 1));
        p.end();
        flat = padded;
    }
    QImage glass = BottlePart(flat).transformed(turn);
    glass = glass.copy(0, 0, size.width(), size.height());
    // the glass dithered, so its tint and the tiles beneath survive the palette as a fine
    // pattern rather than flat patches; the floor round it stays the floor
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (glass.pixel(x, y) != ground.pixel(x, y))
                glass.setPixel(x, y, Dither(glass.pixel(x, y), x, y, 18));
        }
    }
    SnapImage(glass);
    return glass;
}

}  // namespace

void PaintScenery(Pictures& out) {
    out["kivi1"] = Stone(out, "kivi1", {32, 64}, {16.5, 32.5, 13.5, 27.5, 401, false});
    out["kivi2"] = Stone(out, "kivi2", {64, 64}, {39, 37, 21, 24.5, 402, false});
    out["kivi3"] = Stone(out, "kivi3", {32, 32}, {15.5, 15.5, 12.5, 12, 403, false});
    out["kivi4"] = Stone(out, "kivi4", {32, 32}, {15.5, 15.5, 12.5, 12, 404, true});
    out["kivi5"] = Stone(out, "kivi5", {32, 64}, {15.5, 32, 13, 27, 405, true});
    out["kivi6"] = Stone(out, "kivi6", {64, 64}, {32.5, 30.5, 23, 27, 406, true});
    out["kanto"] = OnGround(out, "kanto", {96, 96}, Stump, 0.35);
    out["karahka"] = OnGround(out, "karahka", {128, 32}, Twig, 0.45, 2, 2);
    {
        int level = 0;
        const Placed at = Home("scorp1", &level);
        QImage img = GroundCrop(out, level, QRect(at.at, QSize(144, 204)));
        Scorpion(img);
        SnapImage(img);
        out["scorp1"] = img;
    }
    out["hamburg"] = OnGround(out, "hamburg", {96, 96}, Hamburger, 0.5);
    out["kirja"] = OnGround(out, "kirja", {134, 171}, Book, 0.5);
    out["noutti"] = OnGround(out, "noutti", {142, 195}, Notepad, 0.4);
    {
        // nine lines of writing on the rules, the last one short
        Rng rng(341);
        for (int line = 0; line < 9; ++line) {
            const int end = line == 8 ? 80 : 96 + rng.Int(30);
            Handwriting(out["noutti"], 30, 37 + line * 9, end, Tone(Ramp::Blue, 2), rng);
        }
    }
    out["kyna"] = OnGround(out, "kyna", {20, 144}, Pen, 0.5, 3, 2);
    out["diski"] = OnGround(out, "diski", {99, 105}, Diskette, 0.5);
    {
        Rng rng(351);
        Handwriting(out["diski"], 29, 75, 74, Tone(Ramp::Blue, 2), rng);
        Handwriting(out["diski"], 29, 82, 60, Tone(Ramp::Blue, 2), rng);
    }
    for (const char* name : {"pullo", "pullo2", "pullo3"})
        out[name] = Bottle(out, name);
}

}  // namespace paint
