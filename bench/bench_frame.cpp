// One frame of play, RunFrame on the fake clock, in three scenes; the counter
// allocs_per_frame must stay 0.

#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_count.h"
#include "hosti/frame.h"
#include "scene.h"
#include "ui/platform.h"

namespace {

// A scene is laid out again, outside the timing, after this many frames, so the enemies keep
// steering round the ant instead of settling on it.
constexpr int kFramesPerScene = 32;

enum class Scene { Title, Steering, Busy };

void RunFrames(benchmark::State& state, Scene scene) {
    ui::FakePlatform clock(1000);
    std::unique_ptr<hosti::Game> g = hosti::CreateProgram(clock);
    auto set_up = [&] {
        if (scene == Scene::Title) return true;
        return bench::SetUpLevel5(*g, scene == Scene::Busy, 10000);
    };
    if (!set_up()) {
        state.SkipWithError("the scene did not come about");
        return;
    }
    bench::TimedAllocations allocs;
    int frames = 0;
    allocs.Resume();
    for (auto _ : state) {
        if (scene != Scene::Title && ++frames == kFramesPerScene) {
            allocs.Pause();
            state.PauseTiming();
            frames = 0;
            set_up();
            state.ResumeTiming();
            allocs.Resume();
        }
        bool done = true;
        hosti::RunFrame(*g, done);
        benchmark::DoNotOptimize(done);
    }
    allocs.Pause();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs.Total()), benchmark::Counter::kAvgIterations);
    if (allocs.Total() != 0) state.SkipWithError("RunFrame allocated on the heap");
}

void BM_RunFrameTitleScreen(benchmark::State& state) {
    RunFrames(state, Scene::Title);
}
void BM_RunFrameTenEnemiesLevel5(benchmark::State& state) {
    RunFrames(state, Scene::Steering);
}
void BM_RunFrameBusyLevel5(benchmark::State& state) {
    RunFrames(state, Scene::Busy);
}

}  // namespace

BENCHMARK(BM_RunFrameTitleScreen);
BENCHMARK(BM_RunFrameTenEnemiesLevel5);
BENCHMARK(BM_RunFrameBusyLevel5);
