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

std::uint32_t QtPlatform::Tick() {
    return static_cast<std::uint32_t>(NowNanos() / 1'000'000);
}

std::int64_t QtPlatform::MonotonicMicros() {
    return NowNanos() / 1'000;
}

void QtPlatform::WaitFrame(std::int32_t wait) {
    ++waits_;
    // One reading gives both the tick the wait counts from and the moment, on the finer
    // clock, at which the tick first reads start + wait + 1. It is taken before the picture
    // goes on screen, so showing it is part of the wait rather than added to the frame.
    const std::int64_t startMs = NowNanos() / 1'000'000;
    const auto start = static_cast<std::uint32_t>(startMs);
    auto passed = [start, wait](std::uint32_t now) {
        return static_cast<std::int32_t>(now - start) > wait;
    };

    if (present_) present_();
    if (passed(Tick())) return;

    // One sleep up to the moment the tick first reads start + wait + 1: the kernel wakes the
    // thread a few tens of microseconds after it (the timer slack is 10 us), well within the
    // millisecond, so the next frame's tick is the same as it would be after a spin.
    const std::int64_t deadlineNs = (startMs + static_cast<std::int64_t>(wait) + 1) * 1'000'000;
    std::this_thread::sleep_until(Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(deadlineNs))));
    // Should the kernel ever wake it early, short sleeps cover the rest.
    while (!passed(Tick()))
        std::this_thread::sleep_for(kShortSleep);
}

}  // namespace ui::qt
