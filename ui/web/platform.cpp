#include "ui/web/platform.h"

#include <emscripten.h>

#include <cmath>

namespace ui::web {

double WebPlatform::Now() {
    return emscripten_get_now();
}

std::uint32_t WebPlatform::Tick() {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::floor(Now())));
}

void WebPlatform::WaitFrame(std::int32_t wait) {
    // The tick the wait counts from is read before the picture goes on screen, so showing it
    // is part of the wait rather than added to the frame.
    const double startMs = std::floor(Now());
    if (present_) present_();
    waiting_ = true;
    wait_end_ = wait < 0 ? startMs : startMs + static_cast<double>(wait) + 1.0;
}

bool WebPlatform::TakeWaitEnd(double& end) {
    if (!waiting_) return false;
    waiting_ = false;
    end = wait_end_;
    return true;
}

}  // namespace ui::web
