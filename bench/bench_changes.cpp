// The shell's painting in proportion to what changed: a frame of the busy level-5 scene in
// which nothing changed, one in which a few ants moved, and one in which everything changed,
// each painted into the 512x384 client picture (ui::qt::WindowPainter) and its changed
// rectangles enlarged into a backing store of the window's scale, as the paint event does.
// Only built with the shell (Qt).

#if __has_include(<QImage>)

#include <benchmark/benchmark.h>

#include <QImage>

#include "alloc_count.h"
#include "painted_scene.h"
#include "ui/qt/enlarge.h"
#include "ui/qt/render.h"

namespace {

enum class Change { Nothing, FewAnts, Everything };

void PaintFrames(benchmark::State& state, Change change) {
    const int n = static_cast<int>(state.range(0));
    bench::PaintedScene scene(state, n);
    if (!scene.ready) return;
    ui::qt::Renderer renderer;
    ui::WindowPainter painter;
    hosti::TForce& f = scene.game->Force;
    QImage& client = scene.client;
    QImage& store = scene.store;
    // The first paint lays out the texts and finds the pictures, as in the running game.
    renderer.Paint(painter, f, client);
    bench::TimedAllocations allocs;
    std::int64_t pixels = 0;
    int step = 1;
    allocs.Resume();
    for (auto _ : state) {
        switch (change) {
            case Change::Nothing:
                break;
            case Change::FewAnts:
                // Three enemies step a pixel, to and fro.
                for (std::size_t k = 1; k <= 3; ++k)
                    f.enemy[k].Left = static_cast<std::int16_t>(f.enemy[k].Left + step);
                step = -step;
                break;
            case Change::Everything:
                painter.Forget();
                break;
        }
        renderer.Paint(painter, f, client);
        for (const ui::Area& a : painter.damage()) {
            const QRect shown(a.left * n, a.top * n, a.width() * n, a.height() * n);
            ui::qt::EnlargeInto(client, n, store, QPoint(0, 0), shown);
            pixels += a.size();
        }
        benchmark::DoNotOptimize(store.constBits());
    }
    allocs.Pause();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs.Total()), benchmark::Counter::kAvgIterations);
    state.counters["pixels_per_frame"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

void BM_PaintNothingChanged(benchmark::State& state) {
    PaintFrames(state, Change::Nothing);
}
void BM_PaintFewAntsMoved(benchmark::State& state) {
    PaintFrames(state, Change::FewAnts);
}
void BM_PaintEverythingChanged(benchmark::State& state) {
    PaintFrames(state, Change::Everything);
}

}  // namespace

BENCHMARK(BM_PaintNothingChanged)->Arg(1)->Arg(3)->ArgName("scale")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFewAntsMoved)->Arg(1)->Arg(3)->ArgName("scale")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintEverythingChanged)
    ->Arg(1)
    ->Arg(3)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond);

#endif
