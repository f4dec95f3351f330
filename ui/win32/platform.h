#pragma once

#include <windows.h>

#include <cstdint>

#include "ui/clock_platform.h"

namespace ui::win32 {

// The real machine on Windows: the performance counter as the millisecond tick, and a frame
// wait that sleeps on a high-resolution waitable timer (or, where the system has none, on a
// plain one with the timer period raised to 1 ms for the life of the program).
class WinPlatform : public ui::ClockPlatform {
  public:
    WinPlatform();
    ~WinPlatform() override;
    WinPlatform(const WinPlatform&) = delete;
    WinPlatform& operator=(const WinPlatform&) = delete;

    std::int64_t Micros() override { return Now(); }
    bool highResolution() const { return high_resolution_; }

    // The performance counter in microseconds, for the frame log and the key repeats.
    static std::int64_t Now();

  protected:
    void WaitUntil(const Deadline& deadline) override;

  private:
    void SleepUntil(std::int64_t micros);

    HANDLE timer_ = nullptr;
    bool high_resolution_ = false;
    bool period_raised_ = false;
};

}  // namespace ui::win32
