// The sound: making the effects at start-up, and one device block of 256 samples mixed while
// busy. A block lasts 11.6 ms of sound, so the mixer's share of a core is its time per block
// over 11.6 ms.

#include <benchmark/benchmark.h>

#include <vector>

#include "sound/effects.h"
#include "sound/fixed.h"
#include "sound/mixer.h"

namespace {

constexpr int kBlock = 256;

void BM_MakeEffects(benchmark::State& state) {
    for (auto _ : state) {
        sound::Bank bank;
        benchmark::DoNotOptimize(bank.size());
    }
}
BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond);

// Starts pushed before every block, round the effects: 1 a block is about 86 a second,
// ten times the busiest play (a minute of the soak's aimed player makes about 9 a second);
// 44 a block (every effect four times) keeps every voice busy and the limiter at work.
void BM_MixBlock(benchmark::State& state) {
    static const sound::Bank bank;
    sound::Mixer mixer(bank);
    const int perBlock = static_cast<int>(state.range(0));
    std::vector<std::int16_t> out(kBlock);
    int next = 0;
    double voices = 0;
    for (auto _ : state) {
        for (int k = 0; k < perBlock; ++k)
            mixer.Push(next++ % static_cast<int>(bank.size()));
        mixer.Render(out.data(), kBlock);
        voices += mixer.activeVoices();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = voices / double(state.iterations());
    state.counters["lowest_gain"] = mixer.limiter().lowestGain() / 65536.0;
    state.SetLabel("a block is 11.6 ms of sound");
}
BENCHMARK(BM_MixBlock)->Arg(0)->Arg(1)->Arg(3)->Arg(44)->Unit(benchmark::kMicrosecond);

}  // namespace
