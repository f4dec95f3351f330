// The frame: one call of the main window's idle handler, its picture shown at once, and the
// handlers of everything that arrived meanwhile run after it, never inside it.

#include <QTimer>

#include "ui/qt/client_view.h"
#include "ui/qt/enlarge.h"
#include "ui/qt/platform.h"
#include "ui/qt/shell.h"
#include "ui/qt/window_entry.h"

namespace ui::qt {
namespace {

// What one more rectangle handed to the window system costs, in screen pixels painted: an
// X request, the shell's paint event going round once more, the server's copy set up. Timed
// on X11 (tools/measure_against_bare.py): a few hundred pixels apart, two sprites are
// cheaper as one rectangle.
constexpr long long kPixelsPerRequest = 16384;

}  // namespace

void Shell::Dispatch(std::function<void()> handler) {
    held_.Dispatch(std::move(handler));
}

void Shell::RunDeferred() {
    held_.RunHeld();
}

void Shell::RunFrame() {
    if (in_frame_ || main_ == nullptr || main_closed_) return;
    ui::Window& w = *main_->window;
    // The menu loop of the platform the game was made for held the idle handler: while a menu
    // is open the game stands still, and the frame after it starts a budget of its own.
    if (MenuOpen()) {
        menu_hold_ = true;
        if (frame_timer_ != nullptr) frame_timer_->stop();
        return;
    }
    if (!w.OnIdle) {
        idle_paused_ = true;
        if (frame_timer_ != nullptr) frame_timer_->stop();
        return;
    }
    // The made-up repeats that fell due during the last frame come now, between frames, as
    // the window system's queued repeats do; the repeat timer alone would often wait a frame
    // more behind the frame loop's own timer.
    keys_.Repeat();
    in_frame_ = true;
    presented_ = false;
    frame_log_.Stamp(QtPlatform::MonotonicMicros());
    bool done = true;
    w.OnIdle(done);
    // A frame that did not wait has not been shown yet.
    if (!presented_) Present();
    in_frame_ = false;
    RunDeferred();
    Mirror();
    if (done && frame_timer_ != nullptr) {
        // The idle handler asked to wait for the next event.
        idle_paused_ = true;
        frame_timer_->stop();
    }
}

void Shell::Present() {
    if (main_ == nullptr) return;
    PaintWindow(*main_);
    if (++frames_since_keep_ >= ui::PictureRounds::kFrames) {
        frames_since_keep_ = 0;
        std::vector<const ui::Window*> shown;
        for (const auto& w : windows_)
            shown.push_back(w->window);
        renderer_.DropUnused(shown);
    }
    // Only what changed goes to the window system: a frame of play changes little of the
    // field, and at a large scale every pixel shown costs. Each rectangle handed on costs a
    // request and a round of the window system's work as well, so near ones go as one.
    ui::Damage changed = main_->painter.damage();
    if (changed.empty()) return;
    changed.Coarsen(kPixelsPerRequest, main_->view->zoom());
    main_->view->repaint(main_->view->AreaOf(changed));
}

}  // namespace ui::qt
