#pragma once

#include <cstdint>
#include <functional>

#include "ui/platform.h"

namespace ui::qt {

// The real machine: a monotonic millisecond clock and a frame wait that sleeps.
class QtPlatform : public ui::Platform {
  public:
    QtPlatform();

    // Milliseconds of the monotonic clock, wrapping at 2^32 like the window system's tick.
    std::uint32_t Tick() override;

    // Shows the frame first (the present hook), then sleeps until strictly more than `wait`
    // milliseconds of the tick have passed since the call. It never returns early; it aims
    // at the first moment the condition holds, so a frame lasts its budget plus one ms.
    void WaitFrame(std::int32_t wait) override;

    // Called at the start of every WaitFrame: the shell puts the frame's picture on screen
    // here, so it is visible while the frame sleeps.
    void SetPresentHook(std::function<void()> present) { present_ = std::move(present); }

    std::uint32_t waits() const { return waits_; }

    // The monotonic clock in microseconds, for the frame log.
    static std::int64_t MonotonicMicros();

  private:
    std::function<void()> present_;
    std::uint32_t waits_ = 0;
};

}  // namespace ui::qt
