#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// Nothing of the game runs inside a frame: a handler that arrives during one (a key, a menu
// command, a timer's tick) waits for the frame's end, and then they run in the order they
// came. After each, the shell mirrors what it changed. Every shell that runs frames and
// handlers from one loop keeps its handlers here.
class HeldHandlers {
  public:
    // `inFrame` is the shell's own flag, read at every call; `mirror` runs after each handler.
    HeldHandlers(const bool& inFrame, std::function<void()> mirror)
        : in_frame_(inFrame), mirror_(std::move(mirror)) {}

    void Dispatch(std::function<void()> handler) {
        if (in_frame_) {
            held_.push_back(std::move(handler));
            return;
        }
        handler();
        mirror_();
    }

    // Those held back by the frame that just ended; a handler that starts a frame stops the
    // rest until that one ends too.
    void RunHeld() {
        while (!held_.empty() && !in_frame_) {
            std::function<void()> next = std::move(held_.front());
            held_.erase(held_.begin());
            next();
            mirror_();
        }
    }

  private:
    const bool& in_frame_;
    std::function<void()> mirror_;
    std::vector<std::function<void()>> held_;
};

}  // namespace ui
