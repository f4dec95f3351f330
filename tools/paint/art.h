#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "palette.h"

namespace paint {

// A small deterministic generator, so the pictures come out the same on every machine.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint32_t Next();
    double Uni(double lo = 0.0, double hi = 1.0);  // [lo, hi)
    int Int(int n);                                // [0, n)

  private:
    std::uint64_t s_;
};

std::uint32_t Hash(int x, int y, std::uint32_t seed);

// Value noise in [0,1] that repeats every `period` pixels in x and y; `cells` lattice cells
// span one period, so the period must be a multiple of nothing in particular.
double Noise(double x, double y, int cells, std::uint32_t seed, int period = 128);
// Several octaves of Noise, starting at `cells` and doubling.
double Fbm(double x, double y, int cells, int octaves, std::uint32_t seed, int period = 128);

QImage NewOpaque(int w, int h, QRgb fill = 0xff000000u);
QImage NewMasked(int w, int h);

// Runs `draw` nine times, shifted by whole tiles, so a shape crossing the edge of a
// 128x128 tile comes back in on the other side and the tile repeats without a seam.
void Wrapped(QImage& tile, const std::function<void(QPainter&)>& draw, int period = 128);

// Paints `draw` (in picture pixels) at `scale` times the size with antialiasing and reduces
// it with a box filter: the result has smooth colours and fractional alpha.
QImage Supersample(int w, int h, int scale, const std::function<void(QPainter&)>& draw);

// Source over destination, `src` placed with its top-left at (x, y).
void Over(QImage& dst, const QImage& src, int x = 0, int y = 0);

// Turns every transparent pixel that touches an opaque one (4-neighbours) into `colour`.
void Outline(QImage& img, QRgb colour, bool diagonal = false);

// Shifts the colour of a pixel: >0 toward white, <0 toward black (factor in [-1,1]).
QRgb Lighten(QRgb c, double f);
QRgb Mix(QRgb a, QRgb b, double t);
double Luma(QRgb c);
// Ordered (4x4 Bayer) dither: nudges c by up to amount/2 per channel by its place, so a
// gradient survives the snap to the palette as a fine pattern instead of bands.
QRgb Dither(QRgb c, int x, int y, double amount);

// `g` with its colours at the given places (0 its start, 1 its end).
template <typename Gradient>
Gradient Shaded(Gradient g, std::initializer_list<QGradientStop> stops) {
    for (const QGradientStop& s : stops)
        g.setColorAt(s.first, s.second);
    return g;
}

// The closed outline through `corners` in order.
QPainterPath Polygon(std::initializer_list<QPointF> corners);

// A crisp 8-connected line between two points in pixel coordinates (pixel centres at +0.5).
void PixelLine(QImage& img, QPointF a, QPointF b, QRgb colour);

}  // namespace paint
