// The frame loop on Qt: a zero-interval timer runs the shell core's frame whenever no event
// waits, and stops while a menu holds the frames or the game waits for the next event.

#include <QTimer>

#include "ui/qt/client_view.h"
#include "ui/qt/platform.h"
#include "ui/qt/shell.h"
#include "ui/qt/window_entry.h"

namespace ui::qt {

void Shell::RunFrame() {
    switch (core_.RunFrame()) {
        case ui::ShellCore::Frame::NotRun:
        case ui::ShellCore::Frame::Again:
            return;
        case ui::ShellCore::Frame::MenuHeld:
            // The frame after the menu starts a budget of its own.
            menu_hold_ = true;
            break;
        case ui::ShellCore::Frame::NoIdle:
        case ui::ShellCore::Frame::Done:
            // Until the next event.
            idle_paused_ = true;
            break;
    }
    if (frame_timer_ != nullptr) frame_timer_->stop();
}

void Shell::RepeatMoved() {
    if (repeat_timer_ == nullptr) return;
    const std::optional<std::int64_t> next = keys().NextRepeat();
    if (!next) {
        repeat_timer_->stop();
        return;
    }
    // Asked after every frame's repeats: a timer already set for the same moment stays.
    if (repeat_timer_->isActive() && repeat_due_ == *next) return;
    repeat_due_ = *next;
    const std::int64_t wait = *next - NowMs();
    repeat_timer_->start(static_cast<int>(std::max<std::int64_t>(0, wait)));
}

}  // namespace ui::qt
