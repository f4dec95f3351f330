/*
 * Reads the page's clock and turns a wait into a note: WaitUntil stores its end, and TakeWaitEnd
 * hands that out once.
 */
#include "ui/web/platform.h"

#include <emscripten.h>

#include <cmath>

namespace ui::web {

double WebPlatform::Now() {
    return emscripten_get_now();
}

std::uint32_t WebPlatform::Tick() {
    // The 64-bit step makes the wrap well defined: 4294967297.5 gives 1.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::floor(Now())));
}

std::int64_t WebPlatform::Micros() {
    return static_cast<std::int64_t>(std::floor(Now() * 1000.0));
}

void WebPlatform::WaitUntil(const Deadline& deadline) {
    waiting_ = true;
    // 16500 microseconds become 16.5 ms.
    wait_end_ = deadline.wait < 0 ? static_cast<double>(deadline.startMs)
                                  : static_cast<double>(deadline.micros) / 1000.0;
}

bool WebPlatform::TakeWaitEnd(double& end) {
    if (!waiting_) return false;
    waiting_ = false;
    end = wait_end_;
    return true;
}

}  // namespace ui::web
