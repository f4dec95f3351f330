#include "ui/shell_core.h"

#include <algorithm>
#include <cstdlib>

#include "ui/picture_rounds.h"
#include "ui/vkeys.h"

namespace ui {

ShellCore::ShellCore(ShellPort& port, ClockPlatform* platform)
    : port_(port),
      platform_(platform),
      keys_([this](int vk, bool down) { SendKey(vk, down); }, [this] { return port_.NowMs(); },
            [this] { port_.RepeatMoved(); }) {
    // When TASSIK_KEY_LOG names a file, every key-down and key-up the game is handed goes into
    // it with its millisecond: enough to check the repeats from outside the program.
    if (const char* path = std::getenv("TASSIK_KEY_LOG"); path != nullptr && *path != '\0')
        key_log_ = std::fopen(path, "a");
    if (platform_ != nullptr) {
        platform_->SetPresentHook([this] {
            if (!in_frame_) return;
            presented_ = true;
            Present();
        });
    }
}

ShellCore::~ShellCore() {
    if (platform_ != nullptr) platform_->SetPresentHook({});
    // The game's windows outlive the shell.
    for (WindowMirror& w : windows_)
        w.window->repaint = nullptr;
    if (key_log_ != nullptr) std::fclose(key_log_);
}

int ShellCore::AddWindow(Window& window, bool main) {
    const int id = static_cast<int>(windows_.size());
    windows_.push_back(WindowMirror{&window, main, {}, {}});
    WindowMirror& w = windows_.back();
    if (main) {
        main_ = id;
        menus_.Build(window.menu, port_);
        // A redraw the game asks for (a level builder's) is painted at once, before the game
        // goes on; a page shows it with the frame's own picture.
        window.repaint = [this] {
            if (in_frame_ && !port_.ShowsDuringFrame()) return;
            Present();
        };
    } else {
        for (Element* e : window.elements) {
            if (e == nullptr || e->kind != ElementKind::Button) continue;
            auto& b = static_cast<Button&>(*e);
            port_.AddButton(id, static_cast<int>(w.buttons.size()), b);
            w.buttons.push_back(ButtonMirror{&b, {}});
        }
        window.repaint = [this, id] { port_.PaintWindow(id); };
    }
    for (Timer* t : window.timers) {
        if (t == nullptr) continue;
        timers_.push_back(TimerMirror{t});
        port_.AddTimer(static_cast<int>(timers_.size()) - 1);
    }
    port_.Added(id);
    Mirror();
    return id;
}

// --- the frame -------------------------------------------------------------------------------

ShellCore::Frame ShellCore::RunFrame() {
    if (in_frame_ || main_ < 0 || closed_) return Frame::NotRun;
    // The menu loop of the platform the game was made for held the idle handler: while a menu
    // is open the game stands still, and the frame after it starts a budget of its own.
    if (port_.MenuOpen()) return Frame::MenuHeld;
    Window& w = *windows_[static_cast<std::size_t>(main_)].window;
    if (!w.OnIdle) return Frame::NoIdle;
    // The made-up repeats that fell due during the last frame come now, between frames, as
    // the window system's queued repeats do.
    keys_.Repeat();
    in_frame_ = true;
    presented_ = false;
    frame_log_.Stamp(port_.Micros());
    bool done = true;
    w.OnIdle(done);
    // A frame that did not wait has not been shown yet.
    if (!presented_) Present();
    in_frame_ = false;
    held_.RunHeld();
    Mirror();
    return done ? Frame::Done : Frame::Again;
}

void ShellCore::Present() {
    if (main_ < 0 || closed_) return;
    port_.PaintWindow(main_);
    if (++frames_since_round_ >= PictureRounds::kFrames) {
        frames_since_round_ = 0;
        std::vector<const Window*> shown;
        for (const WindowMirror& w : windows_)
            shown.push_back(w.window);
        port_.EndPictureRound(shown);
    }
}

void ShellCore::Dispatch(std::function<void()> handler) {
    if (closed_) return;
    const bool held = in_frame_;
    held_.Dispatch(std::move(handler));
    if (!held) port_.HandlerRan();
}

// --- mirrors ---------------------------------------------------------------------------------

void ShellCore::Mirror() {
    if (closed_) return;
    port_.MirrorSound();
    if (main_ >= 0) {
        // Asked at every mirror: the window may have gone to another screen.
        const Window& main = *windows_[static_cast<std::size_t>(main_)].window;
        const std::optional<ScreenRoom> room = port_.ClientRoom(main_);
        menus_.SetLargestZoom(room ? LargestZoom(main.ClientWidth, main.ClientHeight, *room) : 0);
    }
    menus_.Mirror(port_);
    MirrorTimers();
    for (int id = 0; id < windowCount(); ++id)
        MirrorWindow(id);
    if (main_ < 0) return;
    Window& main = *windows_[static_cast<std::size_t>(main_)].window;
    if (main.closeRequested) {
        main.closeRequested = false;
        port_.CloseMain();
    }
}

void ShellCore::MirrorTimers() {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        TimerMirror& t = timers_[i];
        const Timer& timer = *t.timer;
        const int interval = timer.Enabled && timer.Interval > 0 ? timer.Interval : 0;
        if (interval == t.interval) continue;
        t.interval = interval;
        port_.SetTimer(static_cast<int>(i), interval);
    }
}

void ShellCore::MirrorWindow(int id) {
    WindowMirror& w = windows_[static_cast<std::size_t>(id)];
    Window& window = *w.window;
    if (!w.main && window.closeRequested) {
        window.closeRequested = false;
        window.Visible = false;
    }
    if (!w.captioned || w.caption != window.Caption) {
        w.captioned = true;
        w.caption = window.Caption;
        port_.SetCaption(id, w.caption);
    }
    port_.Layout(id);
    for (std::size_t i = 0; i < w.buttons.size(); ++i) {
        ButtonMirror& b = w.buttons[i];
        if (b.set && b.caption == b.button->Caption && b.visible == b.button->Visible) continue;
        b.set = true;
        b.caption = b.button->Caption;
        b.visible = b.button->Visible;
        port_.SetButton(id, static_cast<int>(i), *b.button);
    }
    if (w.main) return;
    if (window.Visible != w.shown) {
        w.shown = window.Visible;
        if (w.shown)
            opened_.push_back(id);
        else
            opened_.erase(std::remove(opened_.begin(), opened_.end(), id), opened_.end());
        port_.ShowWindow(id, w.shown);
    }
    if (w.shown) port_.PaintWindow(id);
}

// --- what the platform reports ---------------------------------------------------------------

void ShellCore::MenuClick(int id) {
    MenuItem* item = menus_.item(id);
    if (item == nullptr) return;
    menus_.Touched(id);
    Dispatch([item] { item->Click(); });
}

void ShellCore::TimerTick(int id) {
    Timer* t = timer(id);
    // A tick that was already queued when the game disabled the timer is dropped, and so is
    // one held back by a frame in which the game disabled it.
    if (t == nullptr || !t->Enabled || !t->OnTimer) return;
    Dispatch([t] {
        if (t->Enabled && t->OnTimer) t->OnTimer();
    });
}

void ShellCore::ButtonClick(int window, int index) {
    Button* b = button(window, index);
    if (b != nullptr && b->OnClick) Dispatch([b] { b->OnClick(); });
}

void ShellCore::CloseWindow(int id) {
    Window* w = window(id);
    if (w == nullptr || id == main_) return;
    Dispatch([w] { w->Visible = false; });
}

void ShellCore::MainClosed() {
    if (closed_) return;
    // The last the game hears: no key stays held.
    ReleaseKeys();
    closed_ = true;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].interval != 0) port_.SetTimer(static_cast<int>(i), 0);
        timers_[i].interval = 0;
    }
    frame_log_.Flush();
    if (key_log_ != nullptr) std::fflush(key_log_);
}

// --- keys ------------------------------------------------------------------------------------

void ShellCore::SendKey(int vk, bool down) {
    if (main_ < 0 || closed_) return;
    if (key_log_ != nullptr) {
        std::fprintf(key_log_, "%s %d %lld\n", down ? "down" : "up", vk,
                     static_cast<long long>(port_.NowMs()));
        std::fflush(key_log_);
    }
    Window& w = *windows_[static_cast<std::size_t>(main_)].window;
    if (down) {
        if (w.OnKeyDown) Dispatch([&w, vk] { w.OnKeyDown(vk); });
    } else {
        if (w.OnKeyUp) Dispatch([&w, vk] { w.OnKeyUp(vk); });
    }
}

bool ShellCore::SmallWindowKey(int vk, bool down, bool repeat) {
    if (vk != VK_ESCAPE && vk != VK_RETURN) return false;
    const auto taken = std::find(taken_.begin(), taken_.end(), vk);
    if (!down || repeat) {
        if (taken == taken_.end()) return false;
        if (!down) taken_.erase(taken);
        return true;
    }
    const int last = LastOpened();
    if (last < 0 || closed_) return false;
    if (taken == taken_.end()) taken_.push_back(vk);
    // The key is the small window's: should the game hold it already, it lets go.
    if (keys_.IsHeld(vk)) keys_.Up(vk);
    CloseWindow(last);
    return true;
}

int ShellCore::LastOpened() const {
    return opened_.empty() ? -1 : opened_.back();
}

bool ShellCore::KeysReachGame() const {
    return main_ >= 0 && !closed_ && !port_.MenuOpen();
}

void ShellCore::ControllerKey(int vk, bool down) {
    if (!down) {
        keys_.Up(vk, KeySource::Controller);
        return;
    }
    // A press while a menu or another window has the keyboard is not the game's; the button
    // then counts as let go, so its next press is a press again.
    if (!KeysReachGame() || !port_.GameHasKeyboard()) {
        port_.ReleaseControllers();
        return;
    }
    // A controller repeats nothing by itself: its held buttons repeat as held keys do.
    keys_.Down(vk, true, KeySource::Controller);
}

void ShellCore::ReleaseKeys() {
    keys_.ReleaseAll();
    port_.ReleaseControllers();
}

// --- look-ups --------------------------------------------------------------------------------

Window* ShellCore::window(int id) const {
    if (id < 0 || id >= windowCount()) return nullptr;
    return windows_[static_cast<std::size_t>(id)].window;
}

int ShellCore::WindowId(const Window& window) const {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i].window == &window) return static_cast<int>(i);
    }
    return -1;
}

Timer* ShellCore::timer(int id) const {
    if (id < 0 || id >= static_cast<int>(timers_.size())) return nullptr;
    return timers_[static_cast<std::size_t>(id)].timer;
}

int ShellCore::TimerId(const Timer& timer) const {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].timer == &timer) return static_cast<int>(i);
    }
    return -1;
}

Button* ShellCore::button(int window, int index) const {
    if (window < 0 || window >= windowCount()) return nullptr;
    const auto& buttons = windows_[static_cast<std::size_t>(window)].buttons;
    if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<std::size_t>(index)].button;
}

}  // namespace ui
