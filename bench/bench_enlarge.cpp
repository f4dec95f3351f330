// Enlarging the 512x384 picture for the screen, beside a bare copy of the same number of
// bytes: the copy is the least any way of putting that many pixels on screen must cost.
// Only built with the shell (Qt).

#if __has_include(<QImage>)

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/qt/enlarge.h"

namespace {

constexpr int kWidth = 512, kHeight = 384;

// A picture with no two neighbours alike, so no path can skip work on runs of one colour.
QImage Picture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            row[x] = 0xff000000u | static_cast<quint32>((x * 2654435761u) ^ (y * 40503u));
    }
    return image;
}

std::int64_t EnlargedBytes(int n) {
    return std::int64_t{kWidth} * n * kHeight * n * 4;
}

// A window system's backing store: on X11 it is premultiplied ARGB.
QImage Store(int n) {
    QImage store(kWidth * n, kHeight * n, QImage::Format_ARGB32_Premultiplied);
    store.fill(Qt::black);
    return store;
}

void BM_Enlarge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QImage source = Picture();
    QImage store = Store(n);
    for (auto _ : state) {
        ui::qt::EnlargeInto(source, n, store, QPoint(0, 0), store.rect());
        benchmark::DoNotOptimize(store.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * EnlargedBytes(n));
}

// The same through a painter on the store, as a widget's paint event sees it.
void BM_PaintEnlarged(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QImage source = Picture();
    QImage store = Store(n);
    for (auto _ : state) {
        QPainter p(&store);
        ui::qt::PaintEnlarged(p, source, n);
        p.end();
        benchmark::DoNotOptimize(store.constBits());
    }
    state.SetBytesProcessed(state.iterations() * EnlargedBytes(n));
}

// Qt's own nearest-neighbour scaling into the store.
void BM_QPainterScaled(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QImage source = Picture();
    QImage store = Store(n);
    for (auto _ : state) {
        QPainter p(&store);
        p.drawImage(QRect(0, 0, kWidth * n, kHeight * n), source);
        p.end();
        benchmark::DoNotOptimize(store.constBits());
    }
    state.SetBytesProcessed(state.iterations() * EnlargedBytes(n));
}

// The way the shell showed its picture before: enlarged into a picture of its own first,
// which was then drawn into the store.
void MagnifyInto(const QImage& source, int n, QImage& out) {
    const QSize size(source.width() * n, source.height() * n);
    if (out.size() != size) out = QImage(size, source.format());
    const int w = source.width();
    const auto rowBytes = static_cast<std::size_t>(size.width()) * 4;
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(y));
        auto* first = reinterpret_cast<quint32*>(out.scanLine(y * n));
        if (n == 1) {
            std::memcpy(first, in, rowBytes);
            continue;
        }
        for (int x = 0; x < w; ++x)
            std::fill_n(first + x * n, n, in[x]);
        for (int k = 1; k < n; ++k)
            std::memcpy(out.scanLine(y * n + k), first, rowBytes);
    }
}

void BM_MagnifyThenDraw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QImage source = Picture();
    QImage store = Store(n);
    QImage magnified;
    for (auto _ : state) {
        MagnifyInto(source, n, magnified);
        QPainter p(&store);
        p.drawImage(QPoint(0, 0), magnified);
        p.end();
        benchmark::DoNotOptimize(store.constBits());
    }
    state.SetBytesProcessed(state.iterations() * EnlargedBytes(n));
}

void BM_BareCopy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto bytes = static_cast<std::size_t>(EnlargedBytes(n));
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * EnlargedBytes(n));
}

}  // namespace

BENCHMARK(BM_Enlarge)->Arg(1)->Arg(3)->Arg(5)->ArgName("n")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintEnlarged)->Arg(1)->Arg(3)->Arg(5)->ArgName("n")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterScaled)->Arg(1)->Arg(3)->Arg(5)->ArgName("n")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MagnifyThenDraw)->Arg(1)->Arg(3)->Arg(5)->ArgName("n")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCopy)->Arg(1)->Arg(3)->Arg(5)->ArgName("n")->Unit(benchmark::kMicrosecond);

#endif
