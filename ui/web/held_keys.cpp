#include <emscripten/eventloop.h>

#include <algorithm>

#include "ui/web/keys.h"
#include "ui/web/shell.h"
#include "ui/web/shell_entries.h"

namespace ui::web {
namespace {

// The desktop's key repeat: the first after half a second, then thirty a second.
constexpr double kRepeatDelayMs = 500.0;
constexpr double kRepeatIntervalMs = 1000.0 / 30.0;

}  // namespace

// Every input source ends here: the shell knows which keys are held.
void Shell::KeyDown(int vk) {
    ui::Window& w = *main_->window;
    if (w.OnKeyDown) Dispatch([&w, vk] { w.OnKeyDown(vk); });
}

void Shell::KeyUp(int vk) {
    ui::Window& w = *main_->window;
    if (w.OnKeyUp) Dispatch([&w, vk] { w.OnKeyUp(vk); });
}

void Shell::StartRepeat(HeldKey& held, double delay) {
    held.nextRepeat = WebPlatform::Now() + delay;
    held.repeatTimer = emscripten_set_timeout(&Shell::OnRepeat, delay, &held);
}

void Shell::OnRepeat(void* data) {
    auto& held = *static_cast<HeldKey*>(data);
    held.repeatTimer = 0;
    if (held.browserRepeats) return;
    Shell& shell = *held.shell;
    // Counted from when this repeat was due, so a late timer does not slow the rate.
    const double late = std::max(0.0, WebPlatform::Now() - held.nextRepeat);
    shell.StartRepeat(held, std::max(1.0, kRepeatIntervalMs - late));
    shell.KeyDown(held.vk);
}

void Shell::Key(bool down, bool repeat, const std::string& code, const std::string& key) {
    const int vk = VirtualKey(code, key);
    // A repeat of a key the shell has not seen pressed (it was released when the page lost
    // focus) tells that the browser repeats it.
    Press(vk, down, repeat, repeat || !RepeatedByShell(vk));
}

void Shell::Input(int vk, bool down) {
    // No browser repeats a held on-screen button or a controller's button.
    Press(vk, down, false, false);
}

void Shell::Press(int vk, bool down, bool repeat, bool browserRepeats) {
    if (main_ == nullptr || ended_ || menu_open_) return;
    auto it = std::find_if(held_.begin(), held_.end(), [vk](const auto& h) { return h->vk == vk; });
    if (down) {
        if (it == held_.end()) {
            held_.push_back(std::make_unique<HeldKey>(HeldKey{this, vk}));
            HeldKey& h = *held_.back();
            h.browserRepeats = browserRepeats;
            if (!h.browserRepeats) StartRepeat(h, kRepeatDelayMs);
        } else if (repeat && !(*it)->browserRepeats) {
            // Where the browser repeats this key after all, its repeats replace the shell's.
            (*it)->browserRepeats = true;
            if ((*it)->repeatTimer != 0) emscripten_clear_timeout((*it)->repeatTimer);
            (*it)->repeatTimer = 0;
        } else if (!repeat && !browserRepeats) {
            return;  // a second source holding the same key down
        }
        KeyDown(vk);
        return;
    }
    if (it == held_.end()) return;  // its release was sent when the page lost focus
    if ((*it)->repeatTimer != 0) emscripten_clear_timeout((*it)->repeatTimer);
    held_.erase(it);
    KeyUp(vk);
}

void Shell::ReleaseHeldKeys() {
    if (main_ == nullptr) return;
    std::vector<std::unique_ptr<HeldKey>> held;
    held.swap(held_);
    for (auto& h : held) {
        if (h->repeatTimer != 0) emscripten_clear_timeout(h->repeatTimer);
        KeyUp(h->vk);
    }
}

}  // namespace ui::web
