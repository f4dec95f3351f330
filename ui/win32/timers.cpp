// The game's timers as timers of the main window, and the timer that polls the controllers.

#include "ui/win32/shell.h"

namespace ui::win32 {
namespace {

// Timer ids of the main window: the game's from 1 on, the controllers' far above them.
constexpr UINT_PTR kFirstGameTimer = 1;
constexpr UINT_PTR kPadTimer = 0x7002;
constexpr UINT kPadPollMs = 10;
// Empty controller slots are asked every this many polls (a quarter of a second).
constexpr unsigned kLookForPadsEvery = 25;

}  // namespace

void Shell::SetTimer(int id, int interval) {
    if (main_ == nullptr || main_->hwnd == nullptr) return;
    const UINT_PTR timer = kFirstGameTimer + static_cast<UINT_PTR>(id);
    if (interval > 0)
        ::SetTimer(main_->hwnd, timer, static_cast<UINT>(interval), nullptr);
    else
        KillTimer(main_->hwnd, timer);
}

void Shell::StartControllers() {
    pads_ =
        std::make_unique<XInputPads>([this](int vk, bool down) { core_.ControllerKey(vk, down); });
    if (!pads_->available()) return;
    pads_->Poll(true);
    ::SetTimer(main_->hwnd, kPadTimer, kPadPollMs, nullptr);
}

void Shell::OnTimerMessage(UINT_PTR id) {
    if (id == kPadTimer) {
        if (pads_ != nullptr) pads_->Poll(++pad_polls_ % kLookForPadsEvery == 0);
        return;
    }
    if (id >= kFirstGameTimer) core_.TimerTick(static_cast<int>(id - kFirstGameTimer));
}

void Shell::MainDestroyed() {
    core_.MainClosed();
    KillTimer(main_->hwnd, kPadTimer);
    for (auto& other : windows_) {
        if (!other->isMain && other->hwnd != nullptr) ::ShowWindow(other->hwnd, SW_HIDE);
    }
    PostQuitMessage(0);
}

}  // namespace ui::win32
