#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/web/keys.h"
#include "ui/web/shell.h"
#include "ui/web/shell_entries.h"

namespace ui::web {

// When a key is held that no browser repeats, its repeats come at the start of each frame
// while frames run (those due by then, as queued repeats of the window system would come
// between frames); only while no frame runs is the next repeat a timeout of its own. A
// timeout is a task of the page, which costs its thread about as much as a frame's paint.
void Shell::ScheduleRepeat() {
    const std::optional<std::int64_t> next = FramesRun() ? std::nullopt : core_.keys().NextRepeat();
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
    return running_ && !idle_paused_ && !menu_open_ && !core_.closed();
}

void Shell::OnRepeat(void* data) {
    auto& shell = *static_cast<Shell*>(data);
    shell.repeat_timer_ = 0;
    shell.core_.keys().Repeat();
}

// Every source of keys on the page ends in the shell core, which knows which keys are held.
void Shell::Key(bool down, bool repeat, const std::string& code, const std::string& key) {
    if (!core_.KeysReachGame()) return;
    const int vk = VirtualKey(code, key);
    if (core_.SmallWindowKey(vk, down, repeat)) return;
    ui::HeldKeys& keys = core_.keys();
    if (!down) {
        keys.Up(vk);
    } else if (repeat && keys.IsHeld(vk)) {
        // Where the browser repeats this key after all, its repeats replace the shell's.
        keys.SystemRepeat(vk);
    } else {
        // A repeat of a key the shell has not seen pressed (it was released when the page
        // lost focus) tells that the browser repeats it.
        keys.Down(vk, !repeat && RepeatedByShell(vk));
    }
}

void Shell::Input(int vk, bool down) {
    if (!core_.KeysReachGame()) return;
    // No browser repeats a held on-screen button.
    if (down)
        core_.keys().Down(vk, true, ui::KeySource::Screen);
    else
        core_.keys().Up(vk, ui::KeySource::Screen);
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

void Shell::ReleaseHeldKeys() {
    core_.ReleaseKeys();
}

}  // namespace ui::web
