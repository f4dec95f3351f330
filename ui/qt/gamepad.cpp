#include "ui/qt/gamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

namespace ui::qt {
namespace {

// The codes a controller can hold, in the order of Gamepad's per-code counters.
constexpr std::array<int, 7> kCodeOfSlot = {16, 17, 32, 37, 38, 39, 40};

// How often to look for a controller while there is none.
constexpr int kWaitingMs = 250;

}  // namespace

struct Gamepad::Pad {
    SDL_GameController* controller = nullptr;
    int instance = -1;
    std::array<bool, kSources> on{};
    int stickX = 0, stickY = 0;  // -1, 0 or 1: the direction each axis is pressed in
};

Gamepad::Gamepad(KeyHandler onKey, int pollIntervalMs) : on_key_(std::move(onKey)) {
    // Qt owns the process's signals, and SDL gets no video: it must not open a second
    // connection to the window system or take over Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by where they sit, not by what is printed on them: on a Nintendo layout the
    // south button still spits.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) return;
    // Controllers already plugged in announce themselves with the first poll, like new ones.
    if (pollIntervalMs > 0) {
        poll_ms_ = pollIntervalMs;
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(kWaitingMs);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            Poll();
            timer_->setInterval(pads_.empty() ? kWaitingMs : poll_ms_);
        });
        timer_->start();
    }
}

Gamepad::~Gamepad() {
    timer_.reset();
    if (!available_) return;
    for (auto& pad : pads_)
        SDL_GameControllerClose(pad->controller);
    pads_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepad::CodeOf(Source source) {
    switch (source) {
        case kDpadLeft:
        case kStickLeft:
            return 37;
        case kDpadUp:
        case kStickUp:
            return 38;
        case kDpadRight:
        case kStickRight:
            return 39;
        case kDpadDown:
        case kStickDown:
            return 40;
        case kSouth:
            return 17;
        case kWest:
        case kEast:
            return 16;
        case kStart:
        case kSources:
            break;
    }
    return 32;
}

int Gamepad::Slot(int code) {
    const auto* it = std::find(kCodeOfSlot.begin(), kCodeOfSlot.end(), code);
    return static_cast<int>(it - kCodeOfSlot.begin());
}

Gamepad::Pad* Gamepad::Find(int instanceId) {
    for (auto& pad : pads_) {
        if (pad->instance == instanceId) return pad.get();
    }
    return nullptr;
}

void Gamepad::Open(int deviceIndex) {
    const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0 || Find(instance) != nullptr) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    auto pad = std::make_unique<Pad>();
    pad->controller = controller;
    pad->instance = instance;
    pads_.push_back(std::move(pad));
}

void Gamepad::Close(int instanceId) {
    Pad* pad = Find(instanceId);
    if (pad == nullptr) return;
    // What the controller held is let go with it, so no ant walks on by itself.
    for (int s = 0; s < kSources; ++s)
        Set(*pad, static_cast<Source>(s), false);
    SDL_GameControllerClose(pad->controller);
    pads_.erase(std::find_if(pads_.begin(), pads_.end(),
                             [pad](const std::unique_ptr<Pad>& p) { return p.get() == pad; }));
}

void Gamepad::Set(Pad& pad, Source source, bool on) {
    if (pad.on[source] == on) return;
    pad.on[source] = on;
    const int code = CodeOf(source);
    const int slot = Slot(code);
    holders_[slot] += on ? 1 : -1;
    if (on && !down_[slot]) {
        down_[slot] = true;
        if (on_key_) on_key_(code, true);
    } else if (!on && holders_[slot] == 0 && down_[slot]) {
        down_[slot] = false;
        if (on_key_) on_key_(code, false);
    }
}

void Gamepad::Stick(Pad& pad, int& state, int value, Source negative, Source positive) {
    int next = state;
    if (state > 0 && value < kStickRelease) next = 0;
    if (state < 0 && value > -kStickRelease) next = 0;
    if (next == 0) {
        if (value >= kStickPress) next = 1;
        if (value <= -kStickPress) next = -1;
    }
    if (next == state) return;
    const int old = state;
    state = next;
    // The old direction lets go before the new one is pressed, as fingers on arrows would.
    if (old != 0) Set(pad, old > 0 ? positive : negative, false);
    if (next != 0) Set(pad, next > 0 ? positive : negative, true);
}

void Gamepad::Poll() {
    if (!available_) return;
    // The buttons that are keys; the others are not the game's.
    static constexpr std::pair<int, Source> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kDpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, kDpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kDpadRight},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kDpadDown},
        {SDL_CONTROLLER_BUTTON_A, kSouth},
        {SDL_CONTROLLER_BUTTON_X, kWest},
        {SDL_CONTROLLER_BUTTON_B, kEast},
        {SDL_CONTROLLER_BUTTON_START, kStart},
    };
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e) == 1) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                Open(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                Close(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                Pad* pad = Find(e.cbutton.which);
                if (pad == nullptr) break;
                const bool on = e.type == SDL_CONTROLLERBUTTONDOWN;
                for (const auto& [button, source] : kButtons) {
                    if (e.cbutton.button == button) Set(*pad, source, on);
                }
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                Pad* pad = Find(e.caxis.which);
                if (pad == nullptr) break;
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    Stick(*pad, pad->stickX, e.caxis.value, kStickLeft, kStickRight);
                else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    Stick(*pad, pad->stickY, e.caxis.value, kStickUp, kStickDown);
                break;
            }
            default:
                break;
        }
    }
}

void Gamepad::ReleaseAll() {
    for (int slot = 0; slot < kCodes; ++slot) {
        if (!down_[slot]) continue;
        down_[slot] = false;
        if (on_key_) on_key_(kCodeOfSlot[slot], false);
    }
}

std::vector<int> Gamepad::Held() const {
    std::vector<int> held;
    for (int slot = 0; slot < kCodes; ++slot) {
        if (down_[slot]) held.push_back(kCodeOfSlot[slot]);
    }
    return held;
}

}  // namespace ui::qt
