#include "ui/qt/gamepad.h"

#include "ui/qt/sdl.h"

#include <algorithm>
#include <utility>

namespace ui::qt {
namespace {

// How often to look for a controller while there is none.
constexpr int kWaitingMs = 250;

}  // namespace

struct Gamepad::Pad {
    SDL_GameController* controller = nullptr;
    int instance = -1;
    ui::ControllerKeys::Pad keys;
};

Gamepad::Gamepad(KeyHandler onKey, int pollIntervalMs) : keys_(std::move(onKey)) {
    // Qt owns the process's signals, and SDL gets no video: it must not open a second
    // connection to the window system or take over Ctrl+C.
    sdl_ = OpenSdl();
    if (sdl_ == nullptr) return;
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by where they sit, not by what is printed on them: on a Nintendo layout the
    // south button still spits.
    sdl_->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    available_ = sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        sdl_.reset();
        return;
    }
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
        sdl_->GameControllerClose(pad->controller);
    pads_.clear();
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Gamepad::Pad* Gamepad::Find(int instanceId) {
    for (auto& pad : pads_) {
        if (pad->instance == instanceId) return pad.get();
    }
    return nullptr;
}

void Gamepad::Open(int deviceIndex) {
    const int instance = sdl_->JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0 || Find(instance) != nullptr) return;
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    auto pad = std::make_unique<Pad>();
    pad->controller = controller;
    pad->instance = instance;
    pads_.push_back(std::move(pad));
}

void Gamepad::Close(int instanceId) {
    Pad* pad = Find(instanceId);
    if (pad == nullptr) return;
    keys_.Unplug(pad->keys);
    sdl_->GameControllerClose(pad->controller);
    pads_.erase(std::find_if(pads_.begin(), pads_.end(),
                             [pad](const std::unique_ptr<Pad>& p) { return p.get() == pad; }));
}

void Gamepad::Poll() {
    if (!available_) return;
    // The buttons that are keys; the others are not the game's.
    static constexpr std::pair<int, Source> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ui::ControllerKeys::kDpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, ui::ControllerKeys::kDpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ui::ControllerKeys::kDpadRight},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ui::ControllerKeys::kDpadDown},
        {SDL_CONTROLLER_BUTTON_A, ui::ControllerKeys::kSouth},
        {SDL_CONTROLLER_BUTTON_X, ui::ControllerKeys::kWest},
        {SDL_CONTROLLER_BUTTON_B, ui::ControllerKeys::kEast},
        {SDL_CONTROLLER_BUTTON_START, ui::ControllerKeys::kStart},
    };
    SDL_Event e;
    sdl_->PumpEvents();
    while (sdl_->PollEvent(&e) == 1) {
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
                    if (e.cbutton.button == button) keys_.Set(pad->keys, source, on);
                }
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                Pad* pad = Find(e.caxis.which);
                if (pad == nullptr) break;
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    keys_.StickX(pad->keys, e.caxis.value);
                else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    keys_.StickY(pad->keys, e.caxis.value);
                break;
            }
            default:
                break;
        }
    }
}

void Gamepad::ReleaseAll() {
    keys_.ReleaseAll();
}

std::vector<int> Gamepad::Held() const {
    return keys_.Held();
}

}  // namespace ui::qt
