#include "ui/qt/enlarge.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui::qt {
namespace {

bool Is32(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

#if defined(__SSE2__)
// The K-th four of the 4N pixels that four source pixels become: each is the source pixel
// its place falls in, so one shuffle of the four makes them.
template <int N, int K>
inline void StoreFour(__m128i four, quint32* out) {
    constexpr int a = (4 * K) / N, b = (4 * K + 1) / N, c = (4 * K + 2) / N, d = (4 * K + 3) / N;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * K),
                     _mm_shuffle_epi32(four, _MM_SHUFFLE(d, c, b, a)));
}

template <int N, int... K>
inline void StoreBlocksOfFour(__m128i four, quint32* out, std::integer_sequence<int, K...>) {
    (StoreFour<N, K>(four, out), ...);
}
#endif

// `count` whole blocks of N pixels each: with N known the compiler unrolls the inner loop
// into plain stores, and four pixels at a time become N stores of four.
template <int N>
void FillBlocks(const quint32* in, quint32* out, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        StoreBlocksOfFour<N>(four, out, std::make_integer_sequence<int, N>{});
        out += 4 * N;
    }
#endif
    for (; i < count; ++i) {
        const quint32 v = in[i];
        for (int k = 0; k < N; ++k)
            out[k] = v;
        out += N;
    }
}

void FillBlocks(const quint32* in, quint32* out, int count, int n) {
    switch (n) {
        case 1:
            std::memcpy(out, in, static_cast<std::size_t>(count) * 4);
            return;
        case 2:
            return FillBlocks<2>(in, out, count);
        case 3:
            return FillBlocks<3>(in, out, count);
        case 4:
            return FillBlocks<4>(in, out, count);
        case 5:
            return FillBlocks<5>(in, out, count);
        case 6:
            return FillBlocks<6>(in, out, count);
        case 7:
            return FillBlocks<7>(in, out, count);
        case 8:
            return FillBlocks<8>(in, out, count);
        default:
            for (int i = 0; i < count; ++i)
                std::fill_n(out + i * n, n, in[i]);
    }
}

// Columns [from, to) of one enlarged row, from its source row: a part block at either end
// when the clip cuts through one, whole blocks between.
void FillRow(const quint32* in, quint32* out, int n, int from, int to) {
    int sx = from / n;
    const int head = from - sx * n;
    if (head != 0) {
        const int run = std::min(n - head, to - from);
        std::fill_n(out, run, in[sx]);
        out += run;
        from += run;
        ++sx;
    }
    const int whole = (to - from) / n;
    FillBlocks(in + sx, out, whole, n);
    out += whole * n;
    from += whole * n;
    sx += whole;
    if (from < to) std::fill_n(out, to - from, in[sx]);
}

}  // namespace

bool EnlargeInto(const QImage& source, int n, QImage& target, QPoint at, const QRect& clip) {
    if (n < 1 || !Is32(source) || !Is32(target)) return false;
    const QRect picture(at, QSize(source.width() * n, source.height() * n));
    const QRect area = picture & clip & target.rect();
    if (area.isEmpty()) return true;

    const int from = area.left() - at.x(), to = area.right() + 1 - at.x();
    const auto rowBytes = static_cast<std::size_t>(to - from) * 4;
    const qsizetype stride = target.bytesPerLine();
    uchar* bits = target.bits();
    if (n == 1 && from == 0 && rowBytes == static_cast<std::size_t>(stride) &&
        source.bytesPerLine() == stride) {
        // Whole rows on both sides, one after the other: a single copy.
        std::memcpy(bits + area.top() * stride, source.constScanLine(area.top() - at.y()),
                    rowBytes * static_cast<std::size_t>(area.height()));
        return true;
    }
    int y = area.top();
    while (y <= area.bottom()) {
        const int sy = (y - at.y()) / n;
        // The rows of this block that lie inside the area: the first is filled, the others
        // are copies of it while it is still in the cache.
        const int blockEnd = std::min(area.bottom() + 1, at.y() + (sy + 1) * n);
        auto* first = reinterpret_cast<quint32*>(bits + y * stride) + area.left();
        FillRow(reinterpret_cast<const quint32*>(source.constScanLine(sy)), first, n, from, to);
        for (int row = y + 1; row < blockEnd; ++row)
            std::memcpy(bits + row * stride + area.left() * 4, first, rowBytes);
        y = blockEnd;
    }
    return true;
}

QRegion ShownArea(const QRegion& pixels, int n, QPoint origin, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QRegion area;
    for (const QRect& r : pixels) {
        area += QRectF((origin.x() + r.x() * n) / ratio, (origin.y() + r.y() * n) / ratio,
                       r.width() * n / ratio, r.height() * n / ratio)
                    .toAlignedRect();
    }
    return area;
}

void PaintEnlarged(QPainter& painter, const QImage& source, int n) {
    if (source.isNull()) return;
    const QTransform t = painter.deviceTransform();
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device != nullptr && device->devType() == QInternal::Image && !painter.hasClipping() &&
        t.type() <= QTransform::TxScale) {
        auto& image = *static_cast<QImage*>(device);
        // A shared image would be copied by the first write, and the copy never shown.
        if (image.isDetached() && Is32(image) && Is32(source)) {
            const QPoint at(qRound(t.dx()), qRound(t.dy()));
            // Only what the window system asked for: a neighbour's pixels stay untouched.
            const QRegion asked = engine->systemClip();
            if (asked.isEmpty()) {
                EnlargeInto(source, n, image, at, image.rect());
            } else {
                for (const QRect& r : asked)
                    EnlargeInto(source, n, image, at, r);
            }
            return;
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double ratio = t.m11() > 0 ? t.m11() : 1.0;
    painter.drawImage(QRectF(0, 0, source.width() * n / ratio, source.height() * n / ratio),
                      source);
    painter.restore();
}

}  // namespace ui::qt
