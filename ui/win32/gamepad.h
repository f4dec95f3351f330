#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "ui/controller_keys.h"

namespace ui::win32 {

// Game controllers through XInput, mapped to keys as on the desktop (ui::ControllerKeys).
// The XInput DLL is loaded at run time, the newest there is; without one there simply is no
// controller, and nothing is said about it.
class XInputPads {
  public:
    explicit XInputPads(ui::ControllerKeys::KeyHandler onKey);
    ~XInputPads();
    XInputPads(const XInputPads&) = delete;
    XInputPads& operator=(const XInputPads&) = delete;

    bool available() const { return get_state_ != nullptr; }
    bool anyConnected() const;
    // Reads the connected controllers; the empty slots only when asked (`lookForNew`), since
    // asking an empty slot costs time on Windows.
    void Poll(bool lookForNew);
    void ReleaseAll() { keys_.ReleaseAll(); }

  private:
    struct Slot {
        bool connected = false;
        DWORD packet = 0;
        ui::ControllerKeys::Pad pad;
    };
    using GetState = DWORD(WINAPI*)(DWORD, void*);

    ui::ControllerKeys keys_;
    HMODULE dll_ = nullptr;
    GetState get_state_ = nullptr;
    std::array<Slot, 4> slots_{};
};

}  // namespace ui::win32
