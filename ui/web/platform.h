#pragma once

#include <cstdint>

#include "ui/clock_platform.h"

namespace ui::web {

// The browser: the page's monotonic clock and a frame wait that cannot block. A page may not
// sleep inside a call, so the wait shows the frame's picture, notes when the wait ends and
// returns; the shell starts the next frame no earlier than that.
class WebPlatform : public ui::ClockPlatform {
  public:
    // Milliseconds of the page's monotonic clock, wrapping at 2^32.
    std::uint32_t Tick() override;
    std::int64_t Micros() override;

    // Whether a wait is pending, and the clock reading (in fractional milliseconds of the
    // page's clock) at which it is over. Taking it clears it.
    bool TakeWaitEnd(double& end);

    static double Now();

  protected:
    void WaitUntil(const Deadline& deadline) override;

  private:
    bool waiting_ = false;
    double wait_end_ = 0;
};

}  // namespace ui::web
