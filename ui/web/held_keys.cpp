#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/web/keys.h"
#include "ui/web/shell.h"
#include "ui/web/shell_entries.h"

namespace ui::web {

// Every input source ends here: the shell knows which keys are held.
void Shell::KeyDown(int vk) {
    ui::Window& w = *main_->window;
    if (w.OnKeyDown) Dispatch([&w, vk] { w.OnKeyDown(vk); });
}

void Shell::KeyUp(int vk) {
    ui::Window& w = *main_->window;
    if (w.OnKeyUp) Dispatch([&w, vk] { w.OnKeyUp(vk); });
}

// When a key is held that no browser repeats, its repeats come at the start of each frame
// while frames run (those due by then, as queued repeats of the window system would come
// between frames); only while no frame runs is the next repeat a timeout of its own. A
// timeout is a task of the page, which costs its thread about as much as a frame's paint.
void Shell::ScheduleRepeat() {
    const std::optional<std::int64_t> next = FramesRun() ? std::nullopt : keys_.NextRepeat();
    if (repeat_timer_ != 0 && next && *next == repeat_due_) return;
    if (repeat_timer_ != 0) emscripten_clear_timeout(repeat_timer_);
    repeat_timer_ = 0;
    if (!next) return;
    repeat_due_ = *next;
    // Whole milliseconds, rounded up: the browser drops a timeout's fraction, and a repeat
    // timer that woke before its millisecond would find nothing due and be set once more.
    const double wait = std::ceil(std::max(0.0, static_cast<double>(*next) - WebPlatform::Now()));
    repeat_timer_ = emscripten_set_timeout(&Shell::OnRepeat, wait, this);
}

bool Shell::FramesRun() const {
    return running_ && !idle_paused_ && !menu_open_ && !ended_;
}

void Shell::OnRepeat(void* data) {
    auto& shell = *static_cast<Shell*>(data);
    shell.repeat_timer_ = 0;
    shell.keys_.Repeat();
}

void Shell::Key(bool down, bool repeat, const std::string& code, const std::string& key) {
    if (main_ == nullptr || ended_ || menu_open_) return;
    const int vk = VirtualKey(code, key);
    if (!down) {
        keys_.Up(vk);
    } else if (repeat && keys_.IsHeld(vk)) {
        // Where the browser repeats this key after all, its repeats replace the shell's.
        keys_.SystemRepeat(vk);
    } else {
        // A repeat of a key the shell has not seen pressed (it was released when the page
        // lost focus) tells that the browser repeats it.
        keys_.Down(vk, !repeat && RepeatedByShell(vk));
    }
}

void Shell::Input(int vk, bool down) {
    if (main_ == nullptr || ended_ || menu_open_) return;
    // No browser repeats a held on-screen button.
    if (down)
        keys_.Down(vk, true, ui::KeySource::Screen);
    else
        keys_.Up(vk, ui::KeySource::Screen);
}

void Shell::Pad(int index, int buttons, int x, int y, bool gameHasKeys) {
    using S = ui::ControllerKeys;
    static constexpr S::Source kBits[] = {S::kDpadLeft, S::kDpadUp, S::kDpadRight, S::kDpadDown,
                                          S::kSouth,    S::kWest,   S::kEast,      S::kStart};
    if (index < 0 || index >= static_cast<int>(pads_.size())) return;
    ui::ControllerKeys::Pad& pad = pads_[static_cast<std::size_t>(index)];
    pad_game_has_keys_ = gameHasKeys;
    for (int bit = 0; bit < 8; ++bit)
        pad_keys_.Set(pad, kBits[bit], ((buttons >> bit) & 1) != 0);
    pad_keys_.StickX(pad, x);
    pad_keys_.StickY(pad, y);
}

void Shell::PadGone(int index) {
    if (index >= 0 && index < static_cast<int>(pads_.size()))
        pad_keys_.Unplug(pads_[static_cast<std::size_t>(index)]);
}

void Shell::ControllerKey(int vk, bool down) {
    if (!down) {
        keys_.Up(vk, ui::KeySource::Controller);
        return;
    }
    // A press while a menu or a panel has the keyboard is not the game's; the button then
    // counts as let go, so its next press is a press again.
    if (main_ == nullptr || ended_ || menu_open_ || !pad_game_has_keys_) {
        pad_keys_.ReleaseAll();
        return;
    }
    // No controller repeats a held button: the shell repeats it as a held key.
    keys_.Down(vk, true, ui::KeySource::Controller);
}

void Shell::ReleaseHeldKeys() {
    if (main_ == nullptr) return;
    keys_.ReleaseAll();
    pad_keys_.ReleaseAll();
}

}  // namespace ui::web
