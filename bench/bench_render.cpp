// Painting with the shell's renderer: one full frame of the busy level-5 scene into the
// 512x384 client picture, enlarged into a backing store of the window's scale as the shell
// shows it; and program
// start-up up to its first painted frame. Only built with the shell (Qt).

#if __has_include(<QImage>)

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "alloc_count.h"
#include "hosti/frame.h"
#include "painted_scene.h"
#include "ui/platform.h"
#include "ui/qt/enlarge.h"
#include "ui/qt/render.h"

namespace {

void BM_RenderFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    bench::PaintedScene scene(state, scale);
    if (!scene.ready) return;
    ui::qt::Renderer renderer;
    const hosti::TForce& f = scene.game->Force;
    QImage& client = scene.client;
    QImage& store = scene.store;
    // The pictures and texts are cached by the first paint, as in the running game.
    renderer.Render(f, client);
    for (auto _ : state) {
        renderer.Render(f, client);
        QPainter p(&store);
        ui::qt::PaintEnlarged(p, client, scale);
        p.end();
        benchmark::DoNotOptimize(store.constBits());
    }
}

// From nothing to the first frame's picture: the program with its windows, the first frame,
// and the first paint with empty picture and text caches (PNG decoding and text layout
// included). The window system's own start is not in it.
void BM_StartUpToFirstPaintedFrame(benchmark::State& state) {
    const std::uint64_t allocations_before = bench::Allocations();
    for (auto _ : state) {
        ui::FakePlatform clock(1000);
        std::unique_ptr<hosti::Game> g = hosti::CreateProgram(clock);
        bool done = true;
        hosti::RunFrame(*g, done);
        ui::qt::Renderer renderer;
        QImage client(g->Force.ClientWidth, g->Force.ClientHeight, QImage::Format_RGB32);
        QImage store(client.size(), QImage::Format_ARGB32_Premultiplied);
        renderer.Render(g->Force, client);
        QPainter p(&store);
        ui::qt::PaintEnlarged(p, client, 1);
        p.end();
        benchmark::DoNotOptimize(store.constBits());
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - allocations_before),
                           benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_RenderFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpToFirstPaintedFrame)->Unit(benchmark::kMillisecond);

#endif
