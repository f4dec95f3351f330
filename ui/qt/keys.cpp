#include "ui/qt/keys.h"

#include <Qt>
#include <algorithm>
#include <iterator>

#include "ui/vkeys.h"

namespace ui::qt {
namespace {

struct KeyCode {
    int qt;
    int vk;
};

// Qt's keys with a code of their own on the window system the game was written for.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Shift, VK_SHIFT},      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_Left, VK_LEFT},        {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},        {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},      {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Alt, VK_MENU},         {Qt::Key_AltGr, VK_MENU},      {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},
    {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Meta, VK_LWIN},        {Qt::Key_Super_L, VK_LWIN},    {Qt::Key_Super_R, VK_RWIN},
    {Qt::Key_Menu, VK_APPS},        {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
};

}  // namespace

int VirtualKey(int qtKey) {
    for (const KeyCode& k : kKeyCodes) {
        if (k.qt == qtKey) return k.vk;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // the upper-case letter or the digit
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
    // Punctuation shares its Qt code with the arrows ('%' is 37): move it out of their way.
    if (qtKey < 0x100) return kOtherKeyBase + qtKey;
    return qtKey;  // Qt's own codes for special keys lie far above every code above
}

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

}  // namespace ui::qt
