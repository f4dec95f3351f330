#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "ui/controller_keys.h"

namespace ui::qt {

struct Sdl;

// Game controllers through SDL, mapped to keys by ui::ControllerKeys. Only the game-controller part
// of SDL is started, for input alone: the window, painting and menus stay with Qt. Controllers may
// come and go at any time. Where SDL cannot start, there simply is no controller.
class Gamepad {
  public:
    // Called with a virtual-key code and true for its key-down, false for its key-up.
    using KeyHandler = ui::ControllerKeys::KeyHandler;

    static constexpr int kStickPress = ui::ControllerKeys::kStickPress;
    static constexpr int kStickRelease = ui::ControllerKeys::kStickRelease;

    // With a poll interval above 0, a timer polls by itself from the event loop: that often
    // while a controller is there, and a few times a second for one to come.
    explicit Gamepad(KeyHandler onKey, int pollIntervalMs = 10);
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Whether SDL's game-controller part started.
    bool available() const { return available_; }
    // How many controllers are open.
    int controllers() const { return static_cast<int>(pads_.size()); }

    // Takes in what the controllers did since the last call and reports it as keys.
    void Poll();
    // Every code the controllers hold down gets its key-up now; a button still held gives
    // nothing more until it is pressed again.
    void ReleaseAll();
    // The codes held down at the moment, in no particular order.
    std::vector<int> Held() const;

  private:
    using Source = ui::ControllerKeys::Source;
    struct Pad;

    void Open(int deviceIndex);
    void Close(int instanceId);
    Pad* Find(int instanceId);

    std::shared_ptr<const Sdl> sdl_;  // held while the controller part runs
    ui::ControllerKeys keys_;
    bool available_ = false;
    std::vector<std::unique_ptr<Pad>> pads_;
    std::unique_ptr<QTimer> timer_;
    int poll_ms_ = 0;
};

}  // namespace ui::qt
