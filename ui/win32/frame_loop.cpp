// The message loop, and the frame as its idle work: a frame runs whenever no message waits
// and the game wants one; between frames the loop sleeps until the next message or the next
// made-up key repeat, the one moment it waits for.

#include <algorithm>

#include "ui/win32/shell.h"

namespace ui::win32 {

int Shell::Run() {
    if (main_ == nullptr) return 0;
    core_.Mirror();
    if (core_.closed()) return 0;
    ::ShowWindow(main_->hwnd, SW_SHOW);
    UpdateWindow(main_->hwnd);
    SetForegroundWindow(main_->hwnd);
    int status = 0;
    bool idle = true;
    MSG msg;
    for (;;) {
        bool any = false;
        bool quit = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                status = static_cast<int>(msg.wParam);
                break;
            }
            any = true;
            HACCEL accel = menus_.accelerators();
            if (accel != nullptr && !core_.closed() &&
                TranslateAcceleratorW(main_->hwnd, accel, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (quit || core_.closed()) break;
        // The idle handler runs again once anything has happened, as after every message.
        if (any) idle = true;
        if (idle) {
            idle = core_.RunFrame() == ui::ShellCore::Frame::Again;
            continue;
        }
        DWORD timeout = INFINITE;
        if (const auto next = core_.keys().NextRepeat())
            timeout = static_cast<DWORD>(std::max<std::int64_t>(0, *next - NowMs()));
        MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        core_.keys().Repeat();
    }
    core_.frameLog().Flush();
    return status;
}

}  // namespace ui::win32
