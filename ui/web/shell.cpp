#include "ui/web/shell.h"

#include <emscripten/eventloop.h>

#include "ui/web/audio.h"
#include "ui/web/controls.h"
#include "ui/web/page_calls.h"
#include "ui/web/shell_entries.h"

namespace ui::web {
namespace {

Shell* g_shell = nullptr;

// The desktop's key repeat: the first after half a second, then thirty a second.
constexpr ui::RepeatRate kRepeatRate{500, 33};

std::int64_t NowMs() {
    return static_cast<std::int64_t>(WebPlatform::Now());
}

}  // namespace

Shell::Shell(WebPlatform& platform)
    : platform_(platform),
      keys_([this](int vk, bool down) { down ? KeyDown(vk) : KeyUp(vk); }, [] { return NowMs(); },
            [this] { ScheduleRepeat(); }),
      pad_keys_([this](int vk, bool down) { ControllerKey(vk, down); }) {
    g_shell = this;
    keys_.SetRate(kRepeatRate);
    platform_.SetPresentHook([this] {
        if (!in_frame_) return;
        presented_ = true;
        Present();
    });
}

Shell::~Shell() {
    platform_.SetPresentHook({});
    if (repeat_timer_ != 0) emscripten_clear_timeout(repeat_timer_);
    if (g_shell == this) g_shell = nullptr;
}

Shell* Shell::instance() {
    return g_shell;
}

void Shell::SetApplicationTitle(const std::string& title) {
    page_title(title.c_str());
}

int Shell::WindowId(const WindowEntry& w) const {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i].get() == &w) return static_cast<int>(i);
    }
    return -1;
}

void Shell::AddMainWindow(ui::Window& window) {
    auto entry = std::make_unique<WindowEntry>();
    entry->window = &window;
    entry->isMain = true;
    main_ = entry.get();
    windows_.push_back(std::move(entry));
    page_window(WindowId(*main_), 1, window.ClientWidth, window.ClientHeight);
    for (ui::MenuItem* item : window.menu) {
        if (item != nullptr) BuildMenu(*item, -1);
    }
    AddTimers(window);
    ConnectCues(window);
    AddControls(window, [this](const ui::MenuItem* item) {
        for (std::size_t i = 0; i < menu_.size(); ++i) {
            if (menu_[i]->item == item) return static_cast<int>(i);
        }
        return -1;
    });
    Mirror();
}

void Shell::AddWindow(ui::Window& window) {
    auto entry = std::make_unique<WindowEntry>();
    entry->window = &window;
    entry->isMain = false;
    WindowEntry& w = *entry;
    windows_.push_back(std::move(entry));
    const int id = WindowId(w);
    page_window(id, 0, window.ClientWidth, window.ClientHeight);
    for (ui::Element* e : window.elements) {
        if (e == nullptr || e->kind != ui::ElementKind::Button) continue;
        auto& b = static_cast<ui::Button&>(*e);
        // Buttons are numbered window by window: the window's number in the high bits.
        const int buttonId = id * 1000 + static_cast<int>(w.buttons.size());
        page_button(id, buttonId, b.Left, b.Top, b.Width, b.Height);
        w.buttons.emplace_back(&b, std::string());
        w.buttonShown.push_back(false);
    }
    AddTimers(window);
    Mirror();
}

void Shell::BuildMenu(ui::MenuItem& item, int parent) {
    const int id = static_cast<int>(menu_.size());
    menu_.push_back(std::make_unique<MenuEntry>(MenuEntry{&item, {}}));
    const bool separator = item.separator && item.Caption.empty();
    page_menu_add(id, parent, item.Caption.c_str(), separator ? 1 : 0, item.shortcut.c_str(),
                  item.items.empty() ? 0 : 1, item.radio ? 1 : 0, item.zoom);
    for (ui::MenuItem* child : item.items) {
        if (child != nullptr) BuildMenu(*child, id);
    }
}

void Shell::AddTimers(ui::Window& window) {
    for (ui::Timer* t : window.timers) {
        if (t != nullptr) timers_.push_back(std::make_unique<TimerEntry>(TimerEntry{t}));
    }
}

void Shell::MirrorWindow(WindowEntry& w) {
    ui::Window& window = *w.window;
    if (!w.isMain && window.closeRequested) {
        window.closeRequested = false;
        window.Visible = false;
    }
    const bool visible = w.isMain || window.Visible;
    if (!w.mirrored || w.caption != window.Caption || w.visible != visible ||
        w.scale != window.scale || w.fullScreen != window.fullScreen ||
        w.language != window.language) {
        const bool fullScreenChanged = w.mirrored && w.fullScreen != window.fullScreen;
        w.mirrored = true;
        w.caption = window.Caption;
        w.visible = visible;
        w.scale = window.scale;
        w.fullScreen = window.fullScreen;
        w.language = window.language;
        page_window_state(WindowId(w), w.caption.c_str(), visible ? 1 : 0, w.scale,
                          w.fullScreen ? 1 : 0, window.color.r, window.color.g, window.color.b,
                          w.language.c_str());
        // Like any change of who has the keyboard: no key stays held across it.
        if (fullScreenChanged && w.isMain) ReleaseHeldKeys();
    }
    for (std::size_t i = 0; i < w.buttons.size(); ++i) {
        auto& [button, caption] = w.buttons[i];
        if (caption != button->Caption || w.buttonShown[i] != button->Visible) {
            caption = button->Caption;
            w.buttonShown[i] = button->Visible;
            page_button_state(WindowId(w) * 1000 + static_cast<int>(i), caption.c_str(),
                              button->Visible ? 1 : 0);
        }
    }
    if (w.isMain) {
        // A redraw the game asks for (a level builder's) is painted at once.
        if (window.redraws != w.redraws) {
            w.redraws = window.redraws;
            if (!in_frame_) Paint(w);
        }
        return;
    }
    if (visible) Paint(w);
}

void Shell::Mirror() {
    if (main_ != nullptr) {
        MirrorSound(*main_->window);
        MirrorControls(*main_->window);
    }
    for (auto& m : menu_) {
        const ui::MenuItem& item = *m->item;
        if (!m->mirrored || m->caption != item.Caption || m->checked != item.Checked ||
            m->enabled != item.Enabled) {
            m->mirrored = true;
            m->caption = item.Caption;
            m->checked = item.Checked;
            m->enabled = item.Enabled;
            page_menu_state(static_cast<int>(&m - menu_.data()), m->caption.c_str(),
                            m->checked ? 1 : 0, m->enabled ? 1 : 0);
        }
    }
    for (auto& t : timers_) {
        const ui::Timer& timer = *t->timer;
        const int interval = timer.Enabled && timer.Interval > 0 ? timer.Interval : 0;
        if (interval != t->interval) {
            t->interval = interval;
            page_timer(static_cast<int>(&t - timers_.data()), interval);
        }
    }
    for (auto& w : windows_)
        MirrorWindow(*w);

    if (main_ != nullptr && main_->window->closeRequested && !ended_) {
        // A page cannot close its tab: the game stops and the page says so.
        main_->window->closeRequested = false;
        ended_ = true;
        ReleaseHeldKeys();
        for (auto& t : timers_) {
            if (t->interval != 0) page_timer(static_cast<int>(&t - timers_.data()), 0);
            t->interval = 0;
        }
        page_ended();
    }
}

void Shell::Dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    handler();
    Mirror();
    // Any event wakes a frame loop that the idle handler had put to sleep.
    if (idle_paused_ && running_) {
        idle_paused_ = false;
        page_schedule(0);
    }
}

void Shell::Run() {
    if (main_ == nullptr || running_) return;
    running_ = true;
    Mirror();
    page_schedule(0);
}

bool Shell::Frame() {
    if (main_ == nullptr || ended_ || in_frame_) return false;
    if (menu_open_) {
        // While a menu is open, no frame runs, as the menu loop held the idle handler.
        frame_held_ = true;
        return false;
    }
    ui::Window& w = *main_->window;
    if (!w.OnIdle) {
        idle_paused_ = true;
        ScheduleRepeat();
        return false;
    }
    // The made-up repeats that fell due during the last frame come now, between frames.
    keys_.Repeat();
    in_frame_ = true;
    presented_ = false;
    bool done = true;
    w.OnIdle(done);
    // A frame that did not wait has not been shown yet.
    if (!presented_) Present();
    in_frame_ = false;
    Mirror();
    if (done) {
        idle_paused_ = true;
        ScheduleRepeat();
        return true;
    }
    Schedule();
    return true;
}

void Shell::Schedule() {
    double end = 0;
    page_schedule(platform_.TakeWaitEnd(end) ? end : 0);
}

void Shell::MenuOpen(bool open) {
    if (open == menu_open_) return;
    menu_open_ = open;
    if (open) {
        // An open menu has the keyboard.
        ReleaseHeldKeys();
    } else if (frame_held_ && !ended_) {
        frame_held_ = false;
        page_schedule(0);
    }
}

void Shell::MenuClick(int id) {
    if (id < 0 || id >= static_cast<int>(menu_.size())) return;
    ui::MenuItem& item = *menu_[static_cast<std::size_t>(id)]->item;
    Dispatch([&item] { item.Click(); });
}

void Shell::TimerTick(int id) {
    if (id < 0 || id >= static_cast<int>(timers_.size())) return;
    ui::Timer* t = timers_[static_cast<std::size_t>(id)]->timer;
    // A tick that was already queued when the game disabled the timer is dropped.
    if (t->Enabled && t->OnTimer) Dispatch([t] { t->OnTimer(); });
}

void Shell::ButtonClick(int id) {
    const auto win = static_cast<std::size_t>(id / 1000);
    const auto index = static_cast<std::size_t>(id % 1000);
    if (id < 0 || win >= windows_.size() || index >= windows_[win]->buttons.size()) return;
    ui::Button* b = windows_[win]->buttons[index].first;
    if (b->OnClick) Dispatch([b] { b->OnClick(); });
}

void Shell::CloseWindow(int id) {
    if (id < 0 || id >= static_cast<int>(windows_.size())) return;
    WindowEntry& w = *windows_[static_cast<std::size_t>(id)];
    if (w.isMain) return;
    ui::Window& window = *w.window;
    Dispatch([&window] { window.Visible = false; });
}

void Shell::PageResized() {
    Repaint(true);
}

void Shell::Repaint(bool all) {
    for (auto& w : windows_) {
        if (all) w->whole = true;
        if (w->isMain || w->window->Visible) Paint(*w);
    }
}

}  // namespace ui::web
