#include "ui/web/shell.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "ui/fit.h"
#include "ui/hint.h"
#include "ui/web/keys.h"

// The page's side of the boundary (shell.js): a handful of calls over the element model.
// clang-format off
EM_JS(void, page_title, (const char* title), { TassikPage.title(UTF8ToString(title)); });
EM_JS(void, page_window, (int win, int main, int width, int height), {
    TassikPage.window(win, main !== 0, width, height);
});
EM_JS(void, page_window_state, (int win, const char* caption, int visible, int scale, int full, int r, int g, int b), {
    TassikPage.windowState(win, UTF8ToString(caption), visible !== 0, scale, full !== 0, r, g, b);
});
EM_JS(void, page_picture, (int id, const char* name, int masked), {
    TassikPage.picture(id, UTF8ToString(name), masked !== 0);
});
EM_JS(void, page_begin, (int win, int r, int g, int b), { TassikPage.begin(win, r, g, b); });
EM_JS(void, page_sprite, (int picture, int left, int top, int width, int height), {
    TassikPage.sprite(picture, left, top, width, height);
});
EM_JS(void, page_label_layout, (int id, const char* caption, int arial, int px, int rgb, int bold, int align, int autoSize, int width, int height), {
    TassikPage.labelLayout(id, UTF8ToString(caption), arial !== 0, px, rgb, bold !== 0, align, autoSize !== 0, width, height);
});
EM_JS(void, page_label, (int id, int left, int top, int asksForKey), {
    TassikPage.label(id, left, top, asksForKey);
});
EM_JS(void, page_bar, (int left, int top, int width, int height, int fill, int outlined, int outline), {
    TassikPage.bar(left, top, width, height, fill, outlined !== 0, outline);
});
EM_JS(void, page_end, (int win), { TassikPage.end(win); });
EM_JS(void, page_button, (int win, int id, int left, int top, int width, int height), {
    TassikPage.button(win, id, left, top, width, height);
});
EM_JS(void, page_button_state, (int id, const char* caption, int visible), {
    TassikPage.buttonState(id, UTF8ToString(caption), visible !== 0);
});
EM_JS(void, page_menu_add, (int id, int parent, const char* caption, int separator, const char* shortcut, int submenu), {
    TassikPage.menuAdd(id, parent, UTF8ToString(caption), separator !== 0, UTF8ToString(shortcut), submenu !== 0);
});
EM_JS(void, page_menu_state, (int id, const char* caption, int checked, int enabled), {
    TassikPage.menuState(id, UTF8ToString(caption), checked !== 0, enabled !== 0);
});
EM_JS(void, page_timer, (int id, int interval), { TassikPage.timer(id, interval); });
EM_JS(void, page_schedule, (double at), { TassikPage.schedule(at); });
EM_JS(void, page_ended, (), { TassikPage.ended(); });
// clang-format on

namespace ui::web {
namespace {

Shell* g_shell = nullptr;

// The desktop's key repeat: the first after half a second, then thirty a second.
constexpr ui::RepeatRate kRepeatRate{500, 33};

std::int64_t NowMs() {
    return static_cast<std::int64_t>(WebPlatform::Now());
}

int Rgb(ui::Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

int AlignCode(ui::Align a) {
    switch (a) {
        case ui::Align::Center:
            return 1;
        case ui::Align::Right:
            return 2;
        case ui::Align::Left:
            break;
    }
    return 0;
}

const char* KindName(ui::ElementKind k) {
    switch (k) {
        case ui::ElementKind::Sprite:
            return "sprite";
        case ui::ElementKind::Label:
            return "label";
        case ui::ElementKind::Bar:
            return "bar";
        case ui::ElementKind::Button:
            return "button";
    }
    return "";
}

void AppendJsonString(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

struct Shell::MenuEntry {
    ui::MenuItem* item;
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool mirrored = false;
};

struct Shell::TimerEntry {
    ui::Timer* timer;
    int interval = 0;  // as the page runs it; 0 while stopped
};

struct Shell::LabelEntry {
    int id;
    std::string caption;
    ui::Font font;
    ui::Align alignment = ui::Align::Left;
    bool autoSize = true;
    int width = -1, height = -1;
};

struct Shell::WindowEntry {
    ui::Window* window;
    bool isMain;
    std::vector<std::pair<ui::Button*, std::string>> buttons;  // with the caption mirrored
    std::vector<bool> buttonShown;
    std::string caption;
    bool visible = false;
    int scale = 0;
    bool fullScreen = false;
    std::uint32_t redraws = 0;
    bool mirrored = false;
};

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
                  item.items.empty() ? 0 : 1);
    for (ui::MenuItem* child : item.items) {
        if (child != nullptr) BuildMenu(*child, id);
    }
}

void Shell::AddTimers(ui::Window& window) {
    for (ui::Timer* t : window.timers) {
        if (t != nullptr) timers_.push_back(std::make_unique<TimerEntry>(TimerEntry{t}));
    }
}

int Shell::PictureId(const ui::Picture* picture) {
    auto it = pictures_.find(picture);
    if (it != pictures_.end()) return it->second;
    const int id = static_cast<int>(pictures_.size());
    pictures_.emplace(picture, id);
    const std::string name(picture->name);
    page_picture(id, name.c_str(), picture->kind == ui::Picture::Kind::Masked ? 1 : 0);
    return id;
}

void Shell::Paint(WindowEntry& w) {
    const ui::Window& window = *w.window;
    const int win = WindowId(w);
    page_begin(win, window.color.r, window.color.g, window.color.b);
    for (const ui::Element* e : window.elements) {
        if (e == nullptr || !e->Visible) continue;
        switch (e->kind) {
            case ui::ElementKind::Sprite: {
                const auto& s = static_cast<const ui::Sprite&>(*e);
                if (s.picture == nullptr || s.Width <= 0 || s.Height <= 0) break;
                page_sprite(PictureId(s.picture), s.Left, s.Top, s.Width, s.Height);
                break;
            }
            case ui::ElementKind::Label: {
                const auto& l = static_cast<const ui::Label&>(*e);
                auto& slot = labels_[&l];
                if (!slot) {
                    slot = std::make_unique<LabelEntry>();
                    slot->id = static_cast<int>(labels_.size()) - 1;
                }
                LabelEntry& t = *slot;
                // The page lays a label's letters out once per caption, font and size.
                if (t.width != l.Width || t.height != l.Height || t.caption != l.Caption ||
                    t.font.face != l.font.face || t.font.pixelHeight != l.font.pixelHeight ||
                    t.font.color != l.font.color || t.font.bold != l.font.bold ||
                    t.alignment != l.alignment || t.autoSize != l.AutoSize) {
                    t.caption = l.Caption;
                    t.font = l.font;
                    t.alignment = l.alignment;
                    t.autoSize = l.AutoSize;
                    t.width = l.Width;
                    t.height = l.Height;
                    page_label_layout(
                        t.id, t.caption.c_str(), t.font.face == ui::Font::Face::Arial ? 1 : 0,
                        t.font.pixelHeight, Rgb(t.font.color), t.font.bold ? 1 : 0,
                        AlignCode(t.alignment), t.autoSize ? 1 : 0, t.width, t.height);
                }
                page_label(t.id, l.Left, l.Top, l.asksForKey);
                break;
            }
            case ui::ElementKind::Bar: {
                const auto& b = static_cast<const ui::Bar&>(*e);
                if (b.Width <= 0 || b.Height <= 0) break;
                page_bar(b.Left, b.Top, b.Width, b.Height, Rgb(b.fill), b.outlined ? 1 : 0,
                         Rgb(b.outline));
                break;
            }
            case ui::ElementKind::Button:
                break;  // real buttons of the page
        }
    }
    page_end(win);
}

void Shell::Present() {
    if (main_ != nullptr) Paint(*main_);
}

void Shell::MirrorWindow(WindowEntry& w) {
    ui::Window& window = *w.window;
    if (!w.isMain && window.closeRequested) {
        window.closeRequested = false;
        window.Visible = false;
    }
    const bool visible = w.isMain || window.Visible;
    if (!w.mirrored || w.caption != window.Caption || w.visible != visible ||
        w.scale != window.scale || w.fullScreen != window.fullScreen) {
        const bool fullScreenChanged = w.mirrored && w.fullScreen != window.fullScreen;
        w.mirrored = true;
        w.caption = window.Caption;
        w.visible = visible;
        w.scale = window.scale;
        w.fullScreen = window.fullScreen;
        page_window_state(WindowId(w), w.caption.c_str(), visible ? 1 : 0, w.scale,
                          w.fullScreen ? 1 : 0, window.color.r, window.color.g, window.color.b);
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
    for (auto& w : windows_) {
        if (w->isMain || w->window->Visible) Paint(*w);
    }
}

// Every input source ends here: the shell knows which keys are held.
void Shell::KeyDown(int vk) {
    ui::Window& w = *main_->window;
    if (w.OnKeyDown) Dispatch([&w, vk] { w.OnKeyDown(vk); });
}

void Shell::KeyUp(int vk) {
    ui::Window& w = *main_->window;
    if (w.OnKeyUp) Dispatch([&w, vk] { w.OnKeyUp(vk); });
}

// When a key is held that no browser repeats, the next repeat is the page's timeout.
void Shell::ScheduleRepeat() {
    if (repeat_timer_ != 0) emscripten_clear_timeout(repeat_timer_);
    repeat_timer_ = 0;
    const std::optional<std::int64_t> next = keys_.NextRepeat();
    if (!next) return;
    const double wait = std::max(0.0, static_cast<double>(*next) - WebPlatform::Now());
    repeat_timer_ = emscripten_set_timeout(&Shell::OnRepeat, wait, this);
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

void Shell::Pad(int index, int buttons, int x, int y) {
    using S = ui::ControllerKeys;
    static constexpr S::Source kBits[] = {S::kDpadLeft, S::kDpadUp, S::kDpadRight, S::kDpadDown,
                                          S::kSouth,    S::kWest,   S::kEast,      S::kStart};
    if (index < 0 || index >= static_cast<int>(pads_.size())) return;
    ui::ControllerKeys::Pad& pad = pads_[static_cast<std::size_t>(index)];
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
    // A press while a menu has the keyboard is not the game's; the button then counts as let
    // go, so its next press is a press again.
    if (main_ == nullptr || ended_ || menu_open_) {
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

std::string Shell::Describe(const std::string& window, const std::string& element) const {
    for (const auto& w : windows_) {
        if (w->window->Name != window) continue;
        for (const ui::Element* e : w->window->elements) {
            if (e == nullptr || e->Name != element) continue;
            std::string out = "{\"kind\":\"";
            out += KindName(e->kind);
            out += "\",\"visible\":";
            out += e->Visible ? "true" : "false";
            char buf[96];
            std::snprintf(buf, sizeof buf, ",\"left\":%d,\"top\":%d,\"width\":%d,\"height\":%d",
                          e->Left, e->Top, e->Width, e->Height);
            out += buf;
            if (e->kind == ui::ElementKind::Sprite) {
                const auto* p = static_cast<const ui::Sprite*>(e)->picture;
                out += ",\"picture\":";
                AppendJsonString(out, p != nullptr ? std::string(p->name) : std::string());
            } else if (e->kind == ui::ElementKind::Label) {
                out += ",\"caption\":";
                AppendJsonString(out, static_cast<const ui::Label*>(e)->Caption);
            }
            out += '}';
            return out;
        }
    }
    return "null";
}

std::string Shell::HintAt(int id, int x, int y) const {
    if (id < 0 || id >= static_cast<int>(windows_.size())) return {};
    const ui::Window& window = *windows_[static_cast<std::size_t>(id)]->window;
    if (const ui::Sprite* s = ui::HintedSpriteAt(window, x, y)) return s->Hint;
    return {};
}

}  // namespace ui::web

// What the page calls.
extern "C" {

// Whether a frame ran (an open menu holds it).
EMSCRIPTEN_KEEPALIVE int web_frame() {
    auto* s = ui::web::Shell::instance();
    return s != nullptr && s->Frame() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void web_key(int down, int repeat, const char* code, const char* key) {
    if (auto* s = ui::web::Shell::instance()) s->Key(down != 0, repeat != 0, code, key);
}
// A key held on the page's own controls, by its virtual-key code.
EMSCRIPTEN_KEEPALIVE void web_input(int vk, int down) {
    if (auto* s = ui::web::Shell::instance()) s->Input(vk, down != 0);
}
// The whole-pixel scale of a picture fitted to an area, and of a window's zoom at a device
// pixel ratio.
EMSCRIPTEN_KEEPALIVE int web_fit_scale(int width, int height, int areaWidth, int areaHeight) {
    return ui::FitWhole(width, height, areaWidth, areaHeight).scale;
}
EMSCRIPTEN_KEEPALIVE int web_device_pixels(int scale, double ratio) {
    return ui::DevicePixelsPerGamePixel(scale, ratio);
}
// What a game controller holds, as Shell::Pad takes it.
EMSCRIPTEN_KEEPALIVE void web_pad(int index, int buttons, int x, int y) {
    if (auto* s = ui::web::Shell::instance()) s->Pad(index, buttons, x, y);
}
EMSCRIPTEN_KEEPALIVE void web_pad_gone(int index) {
    if (auto* s = ui::web::Shell::instance()) s->PadGone(index);
}
EMSCRIPTEN_KEEPALIVE void web_release_keys() {
    if (auto* s = ui::web::Shell::instance()) s->ReleaseHeldKeys();
}
EMSCRIPTEN_KEEPALIVE void web_menu_open(int open) {
    if (auto* s = ui::web::Shell::instance()) s->MenuOpen(open != 0);
}
EMSCRIPTEN_KEEPALIVE void web_menu_click(int id) {
    if (auto* s = ui::web::Shell::instance()) s->MenuClick(id);
}
EMSCRIPTEN_KEEPALIVE void web_timer(int id) {
    if (auto* s = ui::web::Shell::instance()) s->TimerTick(id);
}
EMSCRIPTEN_KEEPALIVE void web_button(int id) {
    if (auto* s = ui::web::Shell::instance()) s->ButtonClick(id);
}
EMSCRIPTEN_KEEPALIVE void web_close_window(int id) {
    if (auto* s = ui::web::Shell::instance()) s->CloseWindow(id);
}
EMSCRIPTEN_KEEPALIVE void web_resized() {
    if (auto* s = ui::web::Shell::instance()) s->PageResized();
}
// The answers live until the next call of the same function.
EMSCRIPTEN_KEEPALIVE const char* web_describe(const char* window, const char* element) {
    static std::string out;
    auto* s = ui::web::Shell::instance();
    out = s != nullptr ? s->Describe(window, element) : "null";
    return out.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* web_hint(int window, int x, int y) {
    static std::string out;
    auto* s = ui::web::Shell::instance();
    out = s != nullptr ? s->HintAt(window, x, y) : "";
    return out.c_str();
}
}
