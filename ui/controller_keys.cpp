/*
 * Merges the buttons and sticks of several controllers into single key-downs and key-ups. Stick
 * turns an axis position into presses and releases of two sources, and Set counts the sources
 * holding each code and calls the handler when the key changes. The pads belong to the caller, but
 * the counts are shared by all of them, so a pad's flags must change only through Set.
 */
#include "ui/controller_keys.h"

#include <algorithm>

#include "ui/vkeys.h"

namespace ui {
namespace {

// The codes a controller can hold, in the order of the per-code counters.
constexpr std::array<int, 7> kCodeOfSlot = {VK_SHIFT, VK_CONTROL, VK_SPACE, VK_LEFT,
                                            VK_UP,    VK_RIGHT,   VK_DOWN};

int CodeOf(ControllerKeys::Source source) {
    switch (source) {
        case ControllerKeys::kDpadLeft:
        case ControllerKeys::kStickLeft:
            return VK_LEFT;
        case ControllerKeys::kDpadUp:
        case ControllerKeys::kStickUp:
            return VK_UP;
        case ControllerKeys::kDpadRight:
        case ControllerKeys::kStickRight:
            return VK_RIGHT;
        case ControllerKeys::kDpadDown:
        case ControllerKeys::kStickDown:
            return VK_DOWN;
        case ControllerKeys::kSouth:
            return VK_CONTROL;
        case ControllerKeys::kWest:
        case ControllerKeys::kEast:
            return VK_SHIFT;
        case ControllerKeys::kStart:
        case ControllerKeys::kSources:
            break;
    }
    // Start ends here; kSources does too, but Set turns it away first.
    return VK_SPACE;
}

// Every code CodeOf returns is in the table; another would give 7, one past the counters.
int Slot(int code) {
    const auto* it = std::find(kCodeOfSlot.begin(), kCodeOfSlot.end(), code);
    return static_cast<int>(it - kCodeOfSlot.begin());
}

}  // namespace

void ControllerKeys::Set(Pad& pad, Source source, bool on) {
    // Ignoring repeats keeps the count true, as each source adds and removes itself once.
    if (source < 0 || source >= kSources || pad.on[source] == on) return;
    pad.on[source] = on;
    const int code = CodeOf(source);
    const int slot = Slot(code);
    holders_[slot] += on ? 1 : -1;
    // With d-pad left and stick left both held the count is 2 and one key-down went out; the
    // key-up waits for 0. Testing down_ rather than the count lets a new press sound again after
    // ReleaseAll, even while another source still holds the code.
    if (on && !down_[slot]) {
        down_[slot] = true;
        if (on_key_) on_key_(code, true);
    } else if (!on && holders_[slot] == 0 && down_[slot]) {
        down_[slot] = false;
        if (on_key_) on_key_(code, false);
    }
}

void ControllerKeys::Stick(Pad& pad, int& state, int value, Source negative, Source positive) {
    int next = state;
    if (state > 0 && value < kStickRelease) next = 0;
    if (state < 0 && value > -kStickRelease) next = 0;
    // Runs after a release too, so a jump from 17000 to -17000 reverses in one call. From 17000
    // down to 12000 the direction holds; at 9000 it lets go.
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

void ControllerKeys::Unplug(Pad& pad) {
    for (int s = 0; s < kSources; ++s)
        Set(pad, static_cast<Source>(s), false);
    // Left at 1, an axis would ignore the next push the same way, as Stick returns when nothing
    // changes.
    pad.stickX = pad.stickY = 0;
}

void ControllerKeys::ReleaseAll() {
    for (int slot = 0; slot < kCodes; ++slot) {
        if (!down_[slot]) continue;
        // holders_ stays as it is, since the sources are still on and will each count down when
        // let go; with down_ false, that sends no second key-up.
        down_[slot] = false;
        if (on_key_) on_key_(kCodeOfSlot[slot], false);
    }
}

std::vector<int> ControllerKeys::Held() const {
    std::vector<int> held;
    for (int slot = 0; slot < kCodes; ++slot) {
        if (down_[slot]) held.push_back(kCodeOfSlot[slot]);
    }
    return held;
}

}  // namespace ui
