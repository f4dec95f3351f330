// The game's timers as timers of the main window, and the timers that look for controllers
// and read the connected ones.

#include "ui/win32/shell.h"

namespace ui::win32 {
namespace {

// Timer ids of the main window: the game's from 1 on, the controllers' far above them.
constexpr UINT_PTR kFirstGameTimer = 1;
constexpr UINT_PTR kPadTimer = 0x7002;
constexpr UINT_PTR kPadScanTimer = 0x7003;
// Connected controllers are read this often; with none, nothing is read at all.
constexpr UINT kPadPollMs = 10;
// The empty slots are asked again a moment after Windows says a device came, and otherwise
// only now and then: a controller whose arrival was not announced is found within seconds.
constexpr UINT kPadSettleMs = 300;
constexpr UINT kPadRescanMs = 3000;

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
    if (pads_->available()) LookForPads();
}

void Shell::LookForPads() {
    if (pads_ == nullptr || !pads_->available() || core_.closed()) return;
    pads_->Poll(true);
    PollWhilePadsConnected();
    ::SetTimer(main_->hwnd, kPadScanTimer, kPadRescanMs, nullptr);
}

void Shell::DeviceChanged() {
    // Sent to every top-level window when a device arrives or leaves; the controller is
    // there for XInput a moment later.
    if (pads_ != nullptr && pads_->available() && !core_.closed())
        ::SetTimer(main_->hwnd, kPadScanTimer, kPadSettleMs, nullptr);
}

void Shell::PollWhilePadsConnected() {
    const bool connected = pads_ != nullptr && pads_->anyConnected();
    if (connected == pads_polled_ || core_.closed()) return;
    pads_polled_ = connected;
    if (connected)
        ::SetTimer(main_->hwnd, kPadTimer, kPadPollMs, nullptr);
    else
        KillTimer(main_->hwnd, kPadTimer);
    KillTimer(main_->hwnd, kPadScanTimer);
}

void Shell::OnTimerMessage(UINT_PTR id) {
    if (id == kPadTimer) {
        if (pads_ != nullptr) pads_->Poll(false);
        PollWhilePadsConnected();
        return;
    }
    if (id == kPadScanTimer) {
        LookForPads();
        return;
    }
    if (id >= kFirstGameTimer) core_.TimerTick(static_cast<int>(id - kFirstGameTimer));
}

void Shell::MainDestroyed() {
    core_.MainClosed();
    KillTimer(main_->hwnd, kPadTimer);
    KillTimer(main_->hwnd, kPadScanTimer);
    for (auto& other : windows_) {
        if (!other->isMain && other->hwnd != nullptr) ::ShowWindow(other->hwnd, SW_HIDE);
    }
    PostQuitMessage(0);
}

}  // namespace ui::win32
