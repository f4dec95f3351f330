/*
 * Supplies the low-level tools for painting pictures in code: repeatable random numbers and noise,
 * image creation and compositing, colour arithmetic and crisp lines. Random values depend on
 * nothing but the seed and the arguments, so a picture can be painted again the same. Fbm stacks
 * Noise, which reads its lattice from Hash, and Lighten is a Mix toward white or black.
 * Supersample and Over blend in premultiplied alpha and convert back at the end.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

namespace paint {

// SplitMix64: the state advances by an odd constant, so it runs through all 2^64 values before
// repeating, while the shifts and multiplications scramble a copy. The result is bits 16 to 47 of
// that copy.
std::uint32_t Rng::Next() {
    s_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = s_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

double Rng::Uni(double lo, double hi) {
    return lo + (hi - lo) * (Next() / 4294967296.0);
}

int Rng::Int(int n) {
    // n must be at least 1, as zero would divide by zero.
    return static_cast<int>(Next() % static_cast<std::uint32_t>(n));
}

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27d4eb2du;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Blends the four lattice values around the point. With cells 4 and period 128, x = 48 gives fx =
// 1.5, halfway between columns 1 and 2; x = 128 gives column 4, which wraps to column 0 and closes
// the tile.
double Noise(double x, double y, int cells, std::uint32_t seed, int period) {
    const double fx = x * cells / period;
    const double fy = y * cells / period;
    const double gx = std::floor(fx);
    const double gy = std::floor(fy);
    double tx = fx - gx;
    double ty = fy - gy;
    // This curve has zero slope at 0 and 1, so no creases show along the lattice lines.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    auto at = [&](int ix, int iy) {
        // A negative index leaves a negative remainder in C++, hence the second step: with 4
        // cells, -1 becomes 3.
        ix = ((ix % cells) + cells) % cells;
        iy = ((iy % cells) + cells) % cells;
        return (Hash(ix, iy, seed) & 0xffffff) / 16777215.0;
    };
    const int ix = static_cast<int>(gx);
    const int iy = static_cast<int>(gy);
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

double Fbm(double x, double y, int cells, int octaves, std::uint32_t seed, int period) {
    double sum = 0, amp = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Doubling a whole number of cells keeps each octave periodic. Dividing by the summed
        // weights holds the result in [0,1]; octaves must be at least 1, or that is 0 / 0.
        sum += amp * Noise(x, y, cells << o, seed + 101u * o, period);
        total += amp;
        amp *= 0.5;
    }
    return sum / total;
}

QImage NewOpaque(int w, int h, QRgb fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QImage NewMasked(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(0);
    return img;
}

void Wrapped(QImage& tile, const std::function<void(QPainter&)>& draw, int period) {
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * period, dy * period);
            // draw has to paint the same shape at each call, so random choices belong outside it;
            // otherwise the pieces on opposite edges would not meet.
            draw(p);
            p.restore();
        }
    }
}

QImage Supersample(int w, int h, int scale, const std::function<void(QPainter&)>& draw) {
    QImage big(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(0);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(scale, scale);
        draw(p);
    }
    QImage out(w, h, QImage::Format_ARGB32);
    const int n = scale * scale;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < scale; ++sy) {
                const QRgb* line = reinterpret_cast<const QRgb*>(big.constScanLine(y * scale + sy));
                for (int sx = 0; sx < scale; ++sx) {
                    const QRgb c = line[x * scale + sx];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    a += qAlpha(c);
                }
            }
            if (a == 0) {
                out.setPixel(x, y, 0);
            } else {
                // The sums are premultiplied, so dividing by the summed alpha restores the colour:
                // at scale 2, one opaque red sample beside three clear ones gives full red at
                // alpha 63, without a dark fringe.
                out.setPixel(x, y,
                             qRgba(std::min(255, r * 255 / a), std::min(255, g * 255 / a),
                                   std::min(255, b * 255 / a), a / n));
            }
        }
    }
    return out;
}

void Over(QImage& dst, const QImage& src, int x, int y) {
    const bool keep_alpha = dst.hasAlphaChannel();
    QImage d = dst.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&d);
        p.drawImage(x, y, src);
    }
    dst = d.convertToFormat(keep_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void Outline(QImage& img, QRgb colour, bool diagonal) {
    // Reads from a copy, otherwise ring pixels just painted would count as solid and spread.
    const QImage src = img.copy();
    const int w = img.width(), h = img.height();
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && qAlpha(src.pixel(x, y)) >= 128;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (solid(x, y)) continue;
            bool touch = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            if (diagonal) {
                touch = touch || solid(x - 1, y - 1) || solid(x + 1, y - 1) ||
                        solid(x - 1, y + 1) || solid(x + 1, y + 1);
            }
            if (touch) img.setPixel(x, y, colour | 0xff000000u);
        }
    }
}

QRgb Lighten(QRgb c, double f) {
    const QRgb target = f > 0 ? 0xffffffffu : 0xff000000u;
    // A factor of -0.25 turns 200 into 150. Alpha moves toward 255 either way, as both targets are
    // opaque.
    return Mix(c, target, std::abs(f));
}

QRgb Mix(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgba(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)),
                 m(qAlpha(a), qAlpha(b)));
}

double Luma(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

QRgb Dither(QRgb c, int x, int y, double amount) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The sixteen offsets average zero; with amount 16 they run from -7.5 to +7.5.
    const double d = ((kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5) * amount;
    auto ch = [d](int v) { return std::clamp(static_cast<int>(std::lround(v + d)), 0, 255); };
    return qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
}

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    for (const QPointF& q : corners) {
        if (path.elementCount() == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

void PixelLine(QImage& img, QPointF a, QPointF b, QRgb colour) {
    int x0 = static_cast<int>(std::floor(a.x())), y0 = static_cast<int>(std::floor(a.y()));
    const int x1 = static_cast<int>(std::floor(b.x())), y1 = static_cast<int>(std::floor(b.y()));
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's walk with dy held negative. From (0,0) to (3,1) err starts at 2 and the pixels
    // are (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
        if (x0 >= 0 && y0 >= 0 && x0 < img.width() && y0 < img.height()) {
            img.setPixel(x0, y0, colour | 0xff000000u);
        }
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace paint
