#include "ui/held_keys.h"

#include <algorithm>

namespace ui {

HeldKeys::Key* HeldKeys::Find(int vk) {
    for (Key& k : keys_) {
        if (k.vk == vk) return &k;
    }
    return nullptr;
}

void HeldKeys::Down(int vk, bool repeat, KeySource source) {
    const unsigned bit = static_cast<unsigned>(source);
    // A keyboard key that asks for no repeats of ours is one the window system repeats.
    const bool system = source == KeySource::Keyboard && !repeat;
    Key* k = Find(vk);
    if (k == nullptr) {
        keys_.push_back(Key{vk, bit, repeat ? bit : 0u, system, now_() + rate_.delay_ms});
        Changed();
    } else if ((k->sources & bit) == 0) {
        const bool was = k->Repeated();
        k->sources |= bit;
        if (repeat) k->ours |= bit;
        k->system = k->system || system;
        if (!was && k->Repeated()) k->due_ms = now_() + rate_.delay_ms;
        Changed();
    }
    send_(vk, true);
}

void HeldKeys::DownMaybeRepeated(int vk) {
    const bool pressed = !IsHeld(vk);
    Down(vk, true);
    Key* k = Find(vk);
    if (pressed && k != nullptr) {
        k->due_ms += std::max(1, rate_.interval_ms);
        Changed();
    }
}

void HeldKeys::SystemRepeat(int vk) {
    if (Key* k = Find(vk); k != nullptr && !k->system) {
        k->system = true;
        k->ours &= ~static_cast<unsigned>(KeySource::Keyboard);
        Changed();
    }
    send_(vk, true);
}

void HeldKeys::Up(int vk, KeySource source) {
    const unsigned bit = static_cast<unsigned>(source);
    Key* k = Find(vk);
    if (k == nullptr) {
        if (source == KeySource::Keyboard) send_(vk, false);
        return;
    }
    if ((k->sources & bit) == 0) return;
    const bool was = k->Repeated();
    k->sources &= ~bit;
    k->ours &= ~bit;
    if (source == KeySource::Keyboard) k->system = false;
    if (k->sources != 0) {
        // Still held by another source, whose repeats (if they are made here) take over.
        if (!was && k->Repeated()) k->due_ms = now_() + rate_.interval_ms;
        Changed();
        return;
    }
    std::erase_if(keys_, [vk](const Key& key) { return key.vk == vk; });
    Changed();
    send_(vk, false);
}

void HeldKeys::ReleaseAll() {
    std::vector<Key> held;
    held.swap(keys_);
    if (!held.empty()) Changed();
    for (const Key& k : held)
        send_(k.vk, false);
}

void HeldKeys::Repeat() {
    const std::int64_t now_ms = now_();
    const int interval = std::max(1, rate_.interval_ms);
    for (;;) {
        Key* next = nullptr;
        for (Key& k : keys_) {
            if (k.Repeated() && k.due_ms <= now_ms && (next == nullptr || k.due_ms < next->due_ms))
                next = &k;
        }
        if (next == nullptr) break;
        // Repeats missed while the program was busy (a frame, a handler) come now, as queued
        // repeats of the window system would; after a long stall the count starts afresh.
        if (now_ms - next->due_ms > rate_.delay_ms) next->due_ms = now_ms;
        next->due_ms += interval;
        const int vk = next->vk;
        send_(vk, true);  // may release keys: `next` is not used after it
    }
    Changed();
}

std::optional<std::int64_t> HeldKeys::NextRepeat() const {
    std::optional<std::int64_t> next;
    for (const Key& k : keys_) {
        if (k.Repeated() && (!next || k.due_ms < *next)) next = k.due_ms;
    }
    return next;
}

bool HeldKeys::IsHeld(int vk) const {
    return std::any_of(keys_.begin(), keys_.end(), [vk](const Key& k) { return k.vk == vk; });
}

std::vector<int> HeldKeys::held() const {
    std::vector<int> vks;
    for (const Key& k : keys_)
        vks.push_back(k.vk);
    return vks;
}

}  // namespace ui
