#pragma once

#include <cstdint>
#include <functional>

#include "ui/platform.h"

namespace ui::web {

// The browser: the page's monotonic clock and a frame wait that cannot block. A page may not
// sleep inside a call, so the wait shows the frame's picture, notes when the wait ends and
// returns; the shell starts the next frame no earlier than that.
class WebPlatform : public ui::Platform {
  public:
    // Milliseconds of the page's monotonic clock, wrapping at 2^32.
    std::uint32_t Tick() override;

    // Shows the frame (the present hook) and notes the end of the wait: the first moment at
    // which strictly more than `wait` milliseconds of the tick have passed since this call.
    void WaitFrame(std::int32_t wait) override;

    void SetPresentHook(std::function<void()> present) { present_ = std::move(present); }

    // Whether a wait is pending, and the clock reading (in fractional milliseconds of the
    // page's clock) at which it is over. Taking it clears it.
    bool TakeWaitEnd(double& end);

    static double Now();

  private:
    std::function<void()> present_;
    bool waiting_ = false;
    double wait_end_ = 0;
};

}  // namespace ui::web
