#pragma once

#include <cstdint>
#include <functional>

#include "ui/platform.h"

namespace ui {

// The real machine as every shell has it: a monotonic clock, and a frame wait that puts the
// frame's picture on screen and then waits for its moment the platform's own way.
class ClockPlatform : public Platform {
  public:
    // Microseconds of the monotonic clock.
    virtual std::int64_t Micros() = 0;
    // Milliseconds of it, wrapping at 2^32 like the window system's tick.
    std::uint32_t Tick() override { return static_cast<std::uint32_t>(Micros() / 1000); }

    // Shows the frame first (the present hook), then returns once strictly more than `wait`
    // milliseconds of the tick have passed since the call. The tick the wait counts from is
    // read before the picture goes on screen, so showing it is part of the wait rather than
    // added to the frame.
    void WaitFrame(std::int32_t wait) final {
        ++waits_;
        const std::int64_t startMs = Micros() / 1000;
        const Deadline deadline{startMs, wait,
                                (startMs + static_cast<std::int64_t>(wait) + 1) * 1000};
        if (present_) present_();
        WaitUntil(deadline);
    }

    // Called at the start of every WaitFrame: the shell puts the frame's picture on screen
    // here, so it is visible while the frame waits.
    void SetPresentHook(std::function<void()> present) { present_ = std::move(present); }
    std::uint32_t waits() const { return waits_; }

  protected:
    // The end of a frame's wait: the first moment the tick reads past startMs + wait.
    struct Deadline {
        std::int64_t startMs;
        std::int32_t wait;
        std::int64_t micros;  // that moment on the finer clock
        bool Passed(std::uint32_t tick) const {
            return static_cast<std::int32_t>(tick - static_cast<std::uint32_t>(startMs)) > wait;
        }
    };
    // Returns no earlier than `deadline` (a page, which cannot block, notes it instead). It
    // never returns early, and aims at the first moment the deadline holds, so a frame lasts
    // its budget plus one ms.
    virtual void WaitUntil(const Deadline& deadline) = 0;

  private:
    std::function<void()> present_;
    std::uint32_t waits_ = 0;
};

}  // namespace ui
