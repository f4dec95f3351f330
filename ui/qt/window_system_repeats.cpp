/*
 * Tells first presses from repeats by keeping a list of the keys that are down: Drop updates it
 * before Qt sees an event, and WasRepeat later uses up what Drop let through.
 */
#include "ui/qt/window_system_repeats.h"

#include <algorithm>

namespace ui::qt {

bool WindowSystemRepeats::Drop(bool press, unsigned code) {
    const auto it =
        std::find_if(down_.begin(), down_.end(), [code](const Key& k) { return k.code == code; });
    if (!press) {
        if (it != down_.end()) down_.erase(it);
        // A release also forgets repeats nobody asked about, so the next first press of this code
        // is not taken for one.
        std::erase(passed_repeats_, code);
        return false;
    }
    if (it == down_.end()) {
        down_.push_back(Key{code, false});
        return false;
    }
    if (it->ours) return true;
    passed_repeats_.push_back(code);
    return false;
}

bool WindowSystemRepeats::WasRepeat(unsigned code) {
    const auto it = std::find(passed_repeats_.begin(), passed_repeats_.end(), code);
    if (it == passed_repeats_.end()) return false;
    // Erases a single entry, so two repeats passed on answer true twice.
    passed_repeats_.erase(it);
    return true;
}

bool WindowSystemRepeats::Repeat(unsigned code) {
    for (Key& k : down_) {
        if (k.code != code) continue;
        k.ours = true;
        return true;
    }
    return false;
}

bool WindowSystemRepeats::Repeated(unsigned code) const {
    return std::any_of(down_.begin(), down_.end(),
                       [code](const Key& k) { return k.code == code && k.ours; });
}

void WindowSystemRepeats::Clear() {
    for (Key& k : down_)
        k.ours = false;
}

}  // namespace ui::qt
