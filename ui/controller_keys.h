#pragma once

#include <array>
#include <functional>
#include <vector>

namespace ui {

// Game controllers as one more keyboard with seven keys: the d-pad and the left stick are
// the arrows, the south button is Ctrl, the west and east buttons are Shift and Start is the
// space bar. A shell reads its controllers its own way and reports here what each one does;
// this turns that into key-downs and key-ups, one per code however many buttons and
// controllers hold it.
class ControllerKeys {
  public:
    // Called with a virtual-key code and true for its key-down, false for its key-up.
    using KeyHandler = std::function<void(int virtualKey, bool down)>;

    // The stick's travel (of 32767) beyond which a direction is pressed, and below which a
    // pressed one lets go again. The gap keeps a stick resting near the edge from chattering.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 10000;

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

    // What one controller holds; the shell keeps one per controller.
    struct Pad {
        std::array<bool, kSources> on{};
        int stickX = 0, stickY = 0;  // -1, 0 or 1: the direction each axis is pressed in
    };

    explicit ControllerKeys(KeyHandler onKey) : on_key_(std::move(onKey)) {}

    // A button of `pad` goes down or up.
    void Set(Pad& pad, Source source, bool on);
    // Where the left stick stands, -32768 .. 32767 on each axis; y grows downwards.
    void StickX(Pad& pad, int value) { Stick(pad, pad.stickX, value, kStickLeft, kStickRight); }
    void StickY(Pad& pad, int value) { Stick(pad, pad.stickY, value, kStickUp, kStickDown); }
    // The controller is gone: what it held is let go with it, so no ant walks on by itself.
    void Unplug(Pad& pad);

    // Every code the controllers hold down gets its key-up now; a button still held gives
    // nothing more until it is pressed again.
    void ReleaseAll();
    // The codes held down at the moment, in no particular order.
    std::vector<int> Held() const;

  private:
    void Stick(Pad& pad, int& state, int value, Source negative, Source positive);

    static constexpr int kCodes = 7;
    KeyHandler on_key_;
    // Per code: how many sources of all controllers hold it, and whether its key-down went out.
    std::array<int, kCodes> holders_{};
    std::array<bool, kCodes> down_{};
};

}  // namespace ui
