#pragma once

#include <cstdint>

#include "ui/clock_platform.h"

namespace ui::qt {

// The real machine: a monotonic clock and a frame wait that sleeps.
class QtPlatform : public ui::ClockPlatform {
  public:
    QtPlatform();

    std::int64_t Micros() override { return MonotonicMicros(); }
    // The monotonic clock in microseconds, for the frame log and the key repeats.
    static std::int64_t MonotonicMicros();

  protected:
    void WaitUntil(const Deadline& deadline) override;
};

}  // namespace ui::qt
