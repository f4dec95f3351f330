#include "ui/qt/platform.h"

#include <chrono>
#include <thread>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace ui::qt {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

constexpr auto kShortSleep = std::chrono::microseconds(100);

}  // namespace

QtPlatform::QtPlatform() {
#if defined(__linux__)
    // The default timer slack of 50 us would make every short sleep late by that much.
    prctl(PR_SET_TIMERSLACK, 10'000UL, 0UL, 0UL, 0UL);
#endif
}

std::int64_t QtPlatform::MonotonicMicros() {
    return NowNanos() / 1'000;
}

void QtPlatform::WaitUntil(const Deadline& deadline) {
    if (deadline.Passed(Tick())) return;
    // One sleep up to the moment the tick first reads start + wait + 1: the kernel wakes the
    // thread a few tens of microseconds after it (the timer slack is 10 us), well within the
    // millisecond, so the next frame's tick is the same as it would be after a spin.
    std::this_thread::sleep_until(Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(deadline.micros))));
    // Should the kernel ever wake it early, short sleeps cover the rest.
    while (!deadline.Passed(Tick()))
        std::this_thread::sleep_for(kShortSleep);
}

}  // namespace ui::qt
