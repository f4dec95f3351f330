/*
 * Builds insects out of ellipsoids and jointed limbs and paints them seen from above. Ant,
 * DeadAnt, Beetle and Bee return a Creature in model units; a painter turns its Placement into a
 * Frame, carries 16 samples per pixel back into the model and asks Sample which part lies there
 * and how it is lit. PaintPixelCreature votes the samples into hard pixels, while
 * PaintSmoothCreature averages them and finds the limbs with LimbDistance. Both paint a clear
 * layer first and lay it over the image at the end.
 */
#include "creature.h"

#include <algorithm>
#include <cmath>

#include "art.h"

namespace paint {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The turn and scale between model and screen, with c and s the cosine and sine of the angle.
// ToModel undoes ToScreen, so scale must not be zero. At 90 degrees c is 0 and s is 1: the model
// direction (0, -1), north, becomes (-1, 0), west on the screen.
struct Frame {
    double c, s, scale;
    QPointF pivot, at;
    // model -> screen: turn counter-clockwise on screen (y grows downward).
    QPointF ToScreen(QPointF m) const {
        const double x = m.x() - pivot.x(), y = m.y() - pivot.y();
        return {at.x() + scale * (x * c + y * s), at.y() + scale * (-x * s + y * c)};
    }
    QPointF ToModel(QPointF p) const {
        const double x = (p.x() - at.x()) / scale, y = (p.y() - at.y()) / scale;
        return {pivot.x() + x * c - y * s, pivot.y() + x * s + y * c};
    }
    // a model direction turned to the screen
    QPointF Dir(double x, double y) const { return {x * c + y * s, -x * s + y * c}; }
};

Frame MakeFrame(const Placement& w) {
    const double a = w.angle * kPi / 180.0;
    return {std::cos(a), std::sin(a), w.scale, w.pivot, w.at};
}

// part stays -1 when the sample misses; otherwise it indexes Creature::parts, and ramp may come
// from the part's pattern.
struct Hit {
    int part = -1;
    double shade = 0;
    Ramp ramp = Ramp::Grey;
};

// Light from the top left of the screen, a little in front.
const double kLx = -0.5, kLy = -0.62, kLz = 0.6;

// Finds the topmost part under a model point by searching from the last part back. grow widens
// both radii, in model units, which gives PaintSmoothCreature a band around the body for its
// outline.
Hit Sample(const Creature& c, const Frame& f, QPointF m, double grow = 0) {
    Hit hit;
    for (int i = static_cast<int>(c.parts.size()) - 1; i >= 0; --i) {
        const BodyPart& p = c.parts[static_cast<size_t>(i)];
        double x = m.x() - p.cx, y = m.y() - p.cy;
        if (p.tilt != 0) {
            const double t = -p.tilt * kPi / 180.0;
            const double xr = x * std::cos(t) - y * std::sin(t);
            const double yr = x * std::sin(t) + y * std::cos(t);
            x = xr;
            y = yr;
        }
        const double a = x / (p.rx + grow), b = y / (p.ry + grow);
        const double d2 = a * a + b * b;
        if (d2 > 1) continue;
        hit.part = i;
        hit.ramp = p.ramp;
        double factor = 1;
        if (p.pattern) {
            if (auto ink = p.pattern(a, b)) {
                hit.ramp = ink->ramp;
                factor = ink->factor;
            }
        }
        // normal of the ellipsoid, turned to the screen like the model
        double na = a, nb = p.tube ? 0.0 : b;
        // The normal was found in the ellipse's own axes, so it is tilted forward again before
        // f.Dir turns it. The light is fixed to the screen, whichever way the creature faces.
        if (p.tilt != 0) {
            const double t = p.tilt * kPi / 180.0;
            const double xa = na * std::cos(t) - nb * std::sin(t);
            const double yb = na * std::sin(t) + nb * std::cos(t);
            na = xa;
            nb = yb;
        }
        const QPointF n2 = f.Dir(na, nb);
        const double nz = std::sqrt(std::max(0.0, 1 - (p.tube ? a * a : d2)));
        const double len = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
        const double diff = std::max(0.0, (n2.x() * kLx + n2.y() * kLy + nz * kLz) / len);
        // half vector between the light and the eye (0,0,1)
        double hx = kLx / len, hy = kLy / len, hz = kLz / len + 1;
        const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        hx /= hl;
        hy /= hl;
        hz /= hl;
        const double shine = std::pow(std::max(0.0, n2.x() * hx + n2.y() * hy + nz * hz), 18);
        // At the centre of a plain part the normal faces the viewer: diff is about 0.60, giving
        // 0.3 + 0.62 * 0.60 = 0.67, and shine is about 0.14, times the gloss. factor does not dim
        // the shine, so black ink needs the next line.
        hit.shade = (0.3 + 0.62 * diff + p.brightness) * factor + p.gloss * shine;
        if (factor <= 0) hit.shade = 0;  // ink: black, without a shine
        return hit;
    }
    return hit;
}

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
    const double vx = b.x() - a.x(), vy = b.y() - a.y();
    const double wx = p.x() - a.x(), wy = p.y() - a.y();
    const double l2 = vx * vx + vy * vy;
    // A segment of no length falls back to the distance from a. The clamp keeps the nearest point
    // between the ends and so rounds the tips.
    double t = l2 > 0 ? (wx * vx + wy * vy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = wx - t * vx, dy = wy - t * vy;
    return std::sqrt(dx * dx + dy * dy);
}

// Distance to the nearest limb's edge, negative inside: 0.1 from the middle of a limb 0.8 wide
// gives -0.3. Without a segment it returns 1e9 and leaves width unset, so the caller gives it a
// value first.
double LimbDistance(const Creature& c, QPointF m, double* width) {
    double best = 1e9;
    for (const Limb& l : c.limbs) {
        for (size_t i = 0; i + 1 < l.points.size(); ++i) {
            const double d = SegmentDistance(m, l.points[i], l.points[i + 1]) - l.width / 2;
            if (d < best) {
                best = d;
                *width = l.width;
            }
        }
    }
    return best;
}

}  // namespace

void PaintPixelCreature(QImage& img, const Creature& c, const Placement& where,
                        bool diagonal_outline) {
    const Frame f = MakeFrame(where);
    const int w = img.width(), h = img.height();
    QImage layer(w, h, QImage::Format_ARGB32);
    layer.fill(0);
    constexpr int kSub = 4;
    // a big creature (the scorpion) is built of many segments
    constexpr int kMaxParts = 96;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int count[kMaxParts] = {};
            double shade[kMaxParts] = {};
            Ramp ramp[kMaxParts] = {};
            int inside = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const QPointF p(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub);
                    const Hit hit = Sample(c, f, f.ToModel(p));
                    // The arrays have no slot for parts from index 96 on, so a sample that lands
                    // on one counts as empty.
                    if (hit.part < 0 || hit.part >= kMaxParts) continue;
                    ++inside;
                    ++count[hit.part];
                    shade[hit.part] += hit.shade;
                    ramp[hit.part] = hit.ramp;
                }
            }
            // A pixel needs 8 of its 16 samples to be filled, which makes the mask one-bit. It
            // also keeps the winning count above zero for the division below.
            if (inside * 2 < kSub * kSub) continue;
            int best = 0;
            for (int i = 1; i < kMaxParts; ++i) {
                if (count[i] > count[best]) best = i;
            }
            layer.setPixel(x, y, Shade(ramp[best], shade[best] / count[best]));
        }
    }
    // the outline rings the body only; limbs are thin dark lines of their own
    const QImage body = layer.copy();
    // body had to be copied before this call, as the merging below tells body pixels from ring
    // pixels by it.
    Outline(layer, c.outline, diagonal_outline);
    QImage limbs(w, h, QImage::Format_ARGB32);
    limbs.fill(0);
    for (const Limb& l : c.limbs) {
        for (size_t i = 0; i + 1 < l.points.size(); ++i) {
            const QPointF a = f.ToScreen(l.points[i]);
            const QPointF b = f.ToScreen(l.points[i + 1]);
            PixelLine(limbs, a, b, c.limb_colour);
            const double half = l.width * f.scale / 2;
            // A leg 1.3 wide at scale 1 has half = 0.65 and stays a one-pixel line. At scale 2
            // half is 1.3, and pixels with centres within 1.1 of the segment are filled too.
            if (half > 0.75) {
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        if (SegmentDistance({x + 0.5, y + 0.5}, a, b) <= half - 0.2) {
                            limbs.setPixel(x, y, c.limb_colour | 0xff000000u);
                        }
                    }
                }
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A limb pixel lands on clear ground, and on the body when limbs_under is false. The
            // ring stays unbroken where a limb crosses it.
            if (qAlpha(limbs.pixel(x, y)) == 0) continue;
            const bool on_body = qAlpha(body.pixel(x, y)) != 0;
            const bool on_ring = !on_body && qAlpha(layer.pixel(x, y)) != 0;
            if (on_body && c.limbs_under) continue;
            if (on_ring) continue;
            layer.setPixel(x, y, limbs.pixel(x, y));
        }
    }
    Over(img, layer);
    SnapImage(img);
}

void PaintSmoothCreature(QImage& img, const Creature& c, const Placement& where, double outline) {
    const Frame f = MakeFrame(where);
    const int w = img.width(), h = img.height();
    // Sample and LimbDistance measure in model units: a 2-pixel outline at scale 10 becomes 0.2.
    const double grow = outline / f.scale;
    constexpr int kSub = 4;
    QImage layer(w, h, QImage::Format_ARGB32);
    layer.fill(0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const QPointF m = f.ToModel({x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub});
                    QRgb col = 0;
                    bool have = false;
                    const Hit hit = Sample(c, f, m);
                    double lw = 1;
                    const double ld = LimbDistance(c, m, &lw);
                    // The order of these tests sets who covers whom: the body wins unless the
                    // limbs lie on top and the sample is at least grow deep in one. The limb's rim
                    // is taken from its own width, so a limb narrower than 2 * grow is outline
                    // alone, while the body's rim lies outside it.
                    if (hit.part >= 0 && !(!c.limbs_under && ld <= -grow)) {
                        col = Blend(hit.ramp, hit.shade);
                        have = true;
                    } else if (ld <= -grow) {
                        // -ld is at most half the width, so the middle of a limb gains 0.125: a
                        // limb_shade of 0.3 becomes 0.425 there.
                        col = Blend(c.limb_ramp, c.limb_shade + 0.25 * std::min(1.0, -ld / lw));
                        have = true;
                    } else if (ld <= 0 || Sample(c, f, m, grow).part >= 0) {
                        col = c.outline;
                        have = true;
                    }
                    if (!have) continue;
                    r += qRed(col);
                    g += qGreen(col);
                    b += qBlue(col);
                    a += 1;
                }
            }
            if (a == 0) continue;
            // Colour is averaged over the covered samples alone and coverage goes into alpha: 4 of
            // 16 give 64. Dividing by 16 would darken the edges.
            layer.setPixel(
                x, y,
                qRgba(static_cast<int>(r / a), static_cast<int>(g / a), static_cast<int>(b / a),
                      static_cast<int>(std::lround(255 * a / (kSub * kSub)))));
        }
    }
    Over(img, layer);
}

// The midline is x = 9.5, so left limbs are listed and right ones mirrored as 19 - x: a foot at
// 2.5 has its twin at 16.5. limbs_under keeps its default, which hides the inner ends of the legs.
Creature Ant(const AntColours& colours) {
    Creature c;
    // the player's ant is one bright colour all over, legs too, so it is found at a glance
    const Ramp body = colours.body;
    const Ramp gaster = colours.gaster;
    c.outline = colours.outline;
    c.limb_colour = colours.limb;
    c.limb_ramp = colours.limb_ramp;
    c.limb_shade = 0.3;
    // gaster, thorax, head: the head lies on top at its neck
    c.parts.push_back(Part(9.5, 14.3, 3.1, 3.2, gaster, 0.5));
    c.parts.push_back(Part(9.5, 8.6, 1.5, 1.85, body, 0.35));
    c.parts.push_back(Part(9.5, 4.0, 2.6, 2.2, body, 0.4));
    auto both = [&c](std::vector<QPointF> left, double width) {
        std::vector<QPointF> right;
        for (QPointF p : left)
            right.push_back({19.0 - p.x(), p.y()});
        c.limbs.push_back({std::move(left), width});
        c.limbs.push_back({std::move(right), width});
    };
    both({{8.6, 7.7}, {6.3, 6.5}, {4.7, 3.3}}, 0.8);       // front legs
    both({{8.5, 8.6}, {5.3, 8.4}, {2.5, 10.6}}, 0.8);      // middle legs
    both({{8.6, 9.4}, {5.8, 11.7}, {4.1, 16.0}}, 0.8);     // hind legs
    both({{8.5, 2.5}, {7.0, 1.5}, {6.0, 0.55}}, 0.55);     // antennae
    // The thorax ends at y = 10.45 and the gaster begins at 11.1; this limb bridges the gap.
    c.limbs.push_back({{{9.5, 10.2}, {9.5, 11.4}}, 0.7});  // waist
    return c;
}

Creature DeadAnt(const AntColours& colours, int pose) {
    Creature c;
    const Ramp body = colours.body;
    const Ramp gaster = colours.dead_gaster;
    c.outline = colours.outline;
    c.limb_colour = Tone(body, 2);  // the legs stand up in the light
    c.limbs_under = false;          // on its back: the legs lie over the body
    // the body curls into a C, a different way for each pose
    const double bend = (pose % 2 == 0 ? 1.0 : -1.0) * (1.0 + 0.3 * (pose % 3));
    // Even poses bend right and odd ones left: poses 0, 1 and 2 give 1.0, -1.3 and 1.6. Gaster and
    // head shift with the bend while the thorax stays at cx, which makes the C.
    const double cx = 7.5;
    c.parts.push_back(Part(cx + bend, 10.4, 2.5, 2.7, gaster, 0.6, bend * 10, 0.3));
    c.parts.push_back(Part(cx, 6.6, 1.45, 1.6, body, 0.5, 0, 0.3));
    c.parts.push_back(Part(cx + bend * 0.9, 3.0, 1.9, 1.7, body, 0.5, -bend * 12, 0.25));
    // six legs folded up over the belly, hooked at the ends
    const double k = 0.5 * (pose % 2 ? -1 : 1);
    // Each leg goes out to a knee and back inward by hook. In pose 0, leg(6.6, 4.0, 0.2, 1.5) runs
    // on the right through (7.9, 6.6), (11.5, 6.8) and (10.0, 8.6); the left tip ends at y = 7.6,
    // as k moves the two tips opposite ways.
    auto leg = [&](double y, double out, double dy, double hook) {
        for (double s : {-1.0, 1.0}) {
            c.limbs.push_back({{{cx + s * 0.4, y},
                                {cx + s * out, y + dy},
                                {cx + s * (out - hook), y + dy + 1.3 + k * s}},
                               0.7});
        }
    };
    leg(5.8, 3.3 + 0.2 * pose, -1.6, 1.2);
    leg(6.6, 4.0 - 0.2 * pose, 0.2, 1.5);
    leg(7.4, 3.4, 2.0 + 0.2 * pose, 1.4);
    c.limbs.push_back(
        {{{cx + bend - 0.6, 1.6}, {cx + bend - 2.4, 0.6}, {cx + bend - 3.2 + 0.3 * pose, 2.0}},
         0.5});
    c.limbs.push_back(
        {{{cx + bend + 0.6, 1.6}, {cx + bend + 2.0, 0.4}, {cx + bend + 3.1, 1.4}}, 0.5});
    return c;
}

Creature Beetle(int step) {
    Creature c;
    c.outline = 0xff141414u;
    c.limb_colour = 0xff242424u;
    c.limb_ramp = Ramp::Grey;
    c.limbs_under = true;
    // elytra with a black seam and spots, pronotum black with yellow rims, head black
    // the spots are pure black, big enough to stay round at 32 pixels
    auto elytra = [](double a, double b) -> std::optional<Ink> {
        if (std::abs(a) < 0.07) return Ink{Ramp::Grey, 0.0};
        // Each row is a centre and a squared radius in ellipse units: 0.06 is a radius of about
        // 0.24, or 2.2 model units along x.
        const double spots[][3] = {{-0.42, -0.46, 0.06}, {0.42, -0.46, 0.06}, {-0.56, 0.14, 0.05},
                                   {0.56, 0.14, 0.05},   {-0.3, 0.58, 0.035}, {0.3, 0.58, 0.035}};
        for (auto& s : spots) {
            const double dx = a - s[0], dy = b - s[1];
            if (dx * dx + dy * dy < s[2]) return Ink{Ramp::Grey, 0.0};
        }
        return std::nullopt;
    };
    auto pronotum = [](double a, double b) -> std::optional<Ink> {
        if (std::abs(a) > 0.62 || b < -0.75) return std::nullopt;
        return Ink{Ramp::Grey, 0.3};
    };
    c.parts.push_back(Part(16, 19.5, 8.8, 9.6, Ramp::Yellow, 0.45));
    c.parts.back().pattern = elytra;
    c.parts.push_back(Part(16, 9.0, 6.2, 3.4, Ramp::Yellow, 0.35));
    c.parts.back().pattern = pronotum;
    c.parts.push_back(Part(16, 4.8, 3.3, 2.3, Ramp::Grey, 0.25, 0, -0.3));
    const double sw = (step - 1) * 2.0;  // tripod gait: legs swing back and forth
    auto leg = [&](double y, std::vector<QPointF> left, double swing) {
        std::vector<QPointF> l, r;
        for (QPointF p : left) {
            // The point at the hip's height stays fixed, so the first point must repeat y exactly.
            // At step 2 the left front foot moves from 4.5 to 6.5 and the right one to 2.5.
            l.push_back({p.x(), p.y() + (p.y() == y ? 0 : swing)});
            r.push_back({32 - p.x(), p.y() + (p.y() == y ? 0 : -swing)});
        }
        c.limbs.push_back({l, 1.3});
        c.limbs.push_back({r, 1.3});
    };
    leg(10.5, {{13, 10.5}, {8.0, 9.0}, {5.5, 4.5}}, sw);
    // The opposite sign makes the left middle leg swing with the right front and hind legs.
    leg(14.0, {{13, 14.0}, {5.5, 14.5}, {2.2, 17.0}}, -sw);
    leg(17.5, {{13, 17.5}, {6.5, 22.5}, {4.5, 28.8}}, sw);
    c.limbs.push_back({{{14.5, 3.0}, {12.2, 1.8}, {10.6, 0.9}}, 0.9});
    c.limbs.push_back({{{17.5, 3.0}, {19.8, 1.8}, {21.4, 0.9}}, 0.9});
    return c;
}

Creature Bee() {
    Creature c;
    c.outline = 0xff141414u;
    c.limb_colour = 0xff242424u;
    c.limbs_under = true;
    auto stripes = [](double, double b) -> std::optional<Ink> {
        // b = -0.5 gives 1.3, so band 1, dark; b = 0 gives 2.6, so band 2, yellow. Beyond 0.8 the
        // tip is dark whatever its band.
        const int k = static_cast<int>((b + 1) * 2.6);  // bands along the abdomen
        if (k % 2 == 1 || b > 0.8) return Ink{Ramp::Grey, 0.3};
        return std::nullopt;
    };
    auto veins = [](double a, double b) -> std::optional<Ink> {
        if (std::abs(b + 0.1 - 0.25 * a) < 0.09 || std::abs(a - 0.1) < 0.06)
            return Ink{Ramp::TileBlue, 0.45};
        return std::nullopt;
    };
    // wings first, swept back from the thorax; then abdomen, thorax, head
    for (double s : {-1.0, 1.0}) {
        // s mirrors place and tilt together, so both sides sweep toward the tail. The smaller wing
        // is pushed second and lies over the larger one where they meet.
        c.parts.push_back(Part(14.5 + s * 7.6, 9.4, 6.2, 2.9, Ramp::TileBlue, 0.15, s * 22, 0.12));
        c.parts.back().pattern = veins;
        c.parts.push_back(Part(14.5 + s * 6.0, 12.6, 4.0, 2.0, Ramp::TileBlue, 0.15, s * 38, 0.0));
    }
    c.parts.push_back(Part(14.5, 14.0, 3.5, 5.4, Ramp::Yellow, 0.5, 0, 0.12));
    c.parts.back().pattern = stripes;
    c.parts.push_back(Part(14.5, 7.4, 3.0, 2.6, Ramp::Bun, 0.3, 0, 0.1));
    c.parts.push_back(Part(14.5, 3.5, 2.4, 1.8, Ramp::Grey, 0.2, 0, -0.25));
    c.limbs.push_back({{{13.6, 2.0}, {12.0, 0.6}}, 0.6});
    c.limbs.push_back({{{15.4, 2.0}, {17.0, 0.6}}, 0.6});
    c.limbs.push_back({{{14.5, 19.2}, {14.5, 20.5}}, 0.6});  // sting
    return c;
}

}  // namespace paint
