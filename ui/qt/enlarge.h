#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

class QPainter;

namespace ui::qt {

// `source` enlarged n times straight into `target`, its top-left corner on `at` (in the
// target's pixels): every source pixel becomes an n by n block, nothing smoothed, and only
// the pixels inside `clip` are written, each once. Both images are 32 bits a pixel; the
// source is opaque, so an RGB32 source suits an ARGB32 target too. Returns false, having
// written nothing, for any other format.
bool EnlargeInto(const QImage& source, int n, QImage& target, QPoint at, const QRect& clip);

// Paints `source`, enlarged n times, into what `painter` paints on, its top-left corner on
// the painter's origin, device pixel for device pixel. When the painter paints on an image
// (a window's backing store, a test's picture) the pixels are written there directly, in one
// pass and only inside what the window system asked to have painted; elsewhere the painter
// draws the picture scaled, without smoothing.
void PaintEnlarged(QPainter& painter, const QImage& source, int n);

// The part of a widget that shows `pixels` of its picture, each on n by n device pixels from
// `origin` (in device pixels) at the given device pixel ratio: in the widget's own (logical)
// pixels, rounded outwards.
QRegion ShownArea(const QRegion& pixels, int n, QPoint origin, double devicePixelRatio);

}  // namespace ui::qt
