// libFuzzer target: the input bytes become the event stream of one fresh program (the first
// byte picks the level, the number of ants and the speed, the rest are events); after every
// frame the game's invariants must hold. A broken one is printed with the scenario that led
// to it, ready for tassik-replay, and aborts the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/replay/checks.h"
#include "tools/replay/event_stream.h"
#include "tools/replay/replay.h"

namespace {

// Enough frames for a level to be won or lost, few enough for many runs a second.
constexpr std::uint64_t kMaxFrames = 4000;

[[noreturn]] void Fail(const std::vector<replay::Event>& played, std::uint64_t frame,
                       const std::string& what) {
    std::fprintf(stderr, "tassik_fuzz: frame %llu: %s\n# scenario up to that frame:\n",
                 static_cast<unsigned long long>(frame), what.c_str());
    for (const replay::Event& e : played)
        std::fprintf(stderr, "%s\n", replay::Format(e).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    replay::Session s;
    std::vector<replay::Event> played;
    const std::uint8_t setup = data[0];
    for (const replay::Event& e :
         replay::SetupEvents(setup % 6, (setup / 6) % 2 == 1, (setup / 12) % 3)) {
        played.push_back(e);
        s.Play(e);
    }
    replay::SpanBytes bytes(data + 1, size - 1);
    replay::EventGenerator events(bytes);
    replay::Event e;
    const auto check = [&] {
        std::string broken = replay::CheckInvariants(s.game());
        if (!broken.empty()) Fail(played, s.frames(), broken);
    };
    while (s.frames() < kMaxFrames && events.Next(s, e)) {
        played.push_back(e);
        s.Play(e, check);
    }
    return 0;
}
