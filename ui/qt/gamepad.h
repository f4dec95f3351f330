#pragma once

#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace ui::qt {

// Game controllers as one more keyboard with seven keys: the d-pad and the left stick are
// the arrows, the south button is Ctrl, the west and east buttons are Shift and Start is the
// space bar. Only the game-controller part of SDL is started, for input alone: the window,
// painting and menus stay with Qt. Controllers may come and go at any time. Where SDL cannot
// start, there simply is no controller.
class Gamepad {
  public:
    // Called with a virtual-key code and true for its key-down, false for its key-up.
    using KeyHandler = std::function<void(int virtualKey, bool down)>;

    // The stick's travel (of 32767) beyond which a direction is pressed, and below which a
    // pressed one lets go again. The gap keeps a stick resting near the edge from chattering.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 10000;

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
    // What on one controller can hold a code down.
    enum Source {
        kDpadLeft,
        kDpadUp,
        kDpadRight,
        kDpadDown,
        kStickLeft,
        kStickUp,
        kStickRight,
        kStickDown,
        kSouth,
        kWest,
        kEast,
        kStart,
        kSources
    };
    struct Pad;

    void Open(int deviceIndex);
    void Close(int instanceId);
    Pad* Find(int instanceId);
    void Set(Pad& pad, Source source, bool on);
    void Stick(Pad& pad, int& state, int value, Source negative, Source positive);

    static int CodeOf(Source source);
    static int Slot(int code);

    KeyHandler on_key_;
    bool available_ = false;
    std::vector<std::unique_ptr<Pad>> pads_;
    // Per code: how many sources of all controllers hold it, and whether its key-down went out.
    static constexpr int kCodes = 7;
    std::array<int, kCodes> holders_{};
    std::array<bool, kCodes> down_{};
    std::unique_ptr<QTimer> timer_;
    int poll_ms_ = 0;
};

}  // namespace ui::qt
