/*
 * Turns XInput controller state into key input. The constructor finds XInputGetState in whichever
 * DLL loads first, and Poll then reads the slots and hands buttons and the left stick to keys_,
 * which calls the key handler. If the DLL or the function is not found, get_state_ stays null and
 * Poll returns at once.
 */
#include "ui/win32/gamepad.h"

#include <xinput.h>

#include <utility>

namespace ui::win32 {

XInputPads::XInputPads(ui::ControllerKeys::KeyHandler onKey) : keys_(std::move(onKey)) {
    for (const wchar_t* name : {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll"}) {
        dll_ = LoadLibraryW(name);
        if (dll_ != nullptr) break;
    }
    if (dll_ == nullptr) return;
    get_state_ =
        reinterpret_cast<GetState>(reinterpret_cast<void*>(GetProcAddress(dll_, "XInputGetState")));
}

XInputPads::~XInputPads() {
    if (dll_ != nullptr) FreeLibrary(dll_);
}

bool XInputPads::anyConnected() const {
    for (const Slot& s : slots_) {
        if (s.connected) return true;
    }
    return false;
}

void XInputPads::Poll(bool lookForNew) {
    if (get_state_ == nullptr) return;
    using S = ui::ControllerKeys;
    // The buttons that are keys; the others are not the game's.
    static constexpr std::pair<WORD, S::Source> kButtons[] = {
        {XINPUT_GAMEPAD_DPAD_LEFT, S::kDpadLeft},
        {XINPUT_GAMEPAD_DPAD_UP, S::kDpadUp},
        {XINPUT_GAMEPAD_DPAD_RIGHT, S::kDpadRight},
        {XINPUT_GAMEPAD_DPAD_DOWN, S::kDpadDown},
        {XINPUT_GAMEPAD_A, S::kSouth},
        {XINPUT_GAMEPAD_X, S::kWest},
        {XINPUT_GAMEPAD_B, S::kEast},
        {XINPUT_GAMEPAD_START, S::kStart},
    };
    for (DWORD i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // A connected slot is read on every call; an empty one only when the caller asks for new
        // controllers.
        if (!slot.connected && !lookForNew) continue;
        XINPUT_STATE state{};
        if (get_state_(i, &state) != ERROR_SUCCESS) {
            // Unplugged: what it held is let go with it.
            if (slot.connected) keys_.Unplug(slot.pad);
            slot.connected = false;
            continue;
        }
        slot.connected = true;
        // XInput changes the packet number when the state changes, so an equal number means there
        // is nothing new to pass on.
        if (state.dwPacketNumber == slot.packet) continue;
        slot.packet = state.dwPacketNumber;
        const XINPUT_GAMEPAD& g = state.Gamepad;
        for (const auto& [mask, source] : kButtons)
            keys_.Set(slot.pad, source, (g.wButtons & mask) != 0);
        // Only y is flipped, as -y - 1 and not -y, to stay within 16 bits: -32768 becomes 32767
        // and 32767 becomes -32768.
        keys_.StickX(slot.pad, g.sThumbLX);
        // XInput's y grows upwards.
        keys_.StickY(slot.pad, -static_cast<int>(g.sThumbLY) - 1);
    }
}

}  // namespace ui::win32
