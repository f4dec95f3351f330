#include "ui/win32/platform.h"

#include <mmsystem.h>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace ui::win32 {
namespace {

std::int64_t Frequency() {
    static const std::int64_t f = [] {
        LARGE_INTEGER q;
        QueryPerformanceFrequency(&q);
        return q.QuadPart;
    }();
    return f;
}

// The last stretch of a wait is covered by short sleeps: a timer that fires a little late
// must not stretch the frame by a whole period.
constexpr std::int64_t kShortSleepMicros = 500;

}  // namespace

WinPlatform::WinPlatform() {
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                    TIMER_ALL_ACCESS);
    high_resolution_ = timer_ != nullptr;
    if (timer_ == nullptr) {
        // Before Windows 10 1803 (and under wine) a plain timer, woken at the 1 ms period.
        timer_ = CreateWaitableTimerW(nullptr, TRUE, nullptr);
        period_raised_ = timeBeginPeriod(1) == TIMERR_NOERROR;
    }
}

WinPlatform::~WinPlatform() {
    if (timer_ != nullptr) CloseHandle(timer_);
    if (period_raised_) timeEndPeriod(1);
}

std::int64_t WinPlatform::Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::int64_t f = Frequency();
    return now.QuadPart / f * 1'000'000 + now.QuadPart % f * 1'000'000 / f;
}

void WinPlatform::SleepUntil(std::int64_t micros) {
    const std::int64_t left = micros - Now();
    if (left <= 0) return;
    if (timer_ == nullptr) {
        Sleep(static_cast<DWORD>((left + 999) / 1000));
        return;
    }
    LARGE_INTEGER due;
    due.QuadPart = -left * 10;  // relative, in 100 ns
    if (SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE))
        WaitForSingleObject(timer_, INFINITE);
    else
        Sleep(1);
}

void WinPlatform::WaitUntil(const Deadline& deadline) {
    if (deadline.Passed(Tick())) return;
    SleepUntil(deadline.micros - kShortSleepMicros);
    while (!deadline.Passed(Tick())) {
        const std::int64_t left = deadline.micros - Now();
        SleepUntil(Now() + (left > 100 ? left / 2 : 50));
    }
}

}  // namespace ui::win32
