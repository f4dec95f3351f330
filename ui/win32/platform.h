#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "ui/platform.h"

namespace ui::win32 {

// The real machine on Windows: the performance counter as the millisecond tick, and a frame
// wait that sleeps on a high-resolution waitable timer (or, where the system has none, on a
// plain one with the timer period raised to 1 ms for the life of the program).
class WinPlatform : public ui::Platform {
  public:
    WinPlatform();
    ~WinPlatform() override;
    WinPlatform(const WinPlatform&) = delete;
    WinPlatform& operator=(const WinPlatform&) = delete;

    std::uint32_t Tick() override;
    // Shows the frame first (the present hook), then sleeps until strictly more than `wait`
    // milliseconds of the tick have passed since the call.
    void WaitFrame(std::int32_t wait) override;

    void SetPresentHook(std::function<void()> present) { present_ = std::move(present); }
    bool highResolution() const { return high_resolution_; }

    // The performance counter in microseconds, for the frame log and the key repeats.
    static std::int64_t Micros();

  private:
    void SleepUntil(std::int64_t micros);

    std::function<void()> present_;
    HANDLE timer_ = nullptr;
    bool high_resolution_ = false;
    bool period_raised_ = false;
};

}  // namespace ui::win32
