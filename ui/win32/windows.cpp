// The windows brought into line with the game's: captions, sizes at the window's scale and
// DPI, full screen, push buttons, small windows shown and hidden.

#include "ui/fit.h"
#include "ui/win32/shell.h"
#include "ui/win32/wide.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {

// Functions of Windows 10 1607 and later, looked up so that the program also starts on older
// systems (and under wine), which then get the system-wide DPI.
UINT DpiOf(HWND hwnd) {
    using Fn = UINT(WINAPI*)(HWND);
    static const Fn fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (fn != nullptr && hwnd != nullptr) {
        const UINT dpi = fn(hwnd);
        if (dpi != 0) return dpi;
    }
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

void AdjustForDpi(RECT& r, DWORD style, bool menu, DWORD exStyle, UINT dpi) {
    using Fn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const Fn fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (fn != nullptr)
        fn(&r, style, menu, exStyle, dpi);
    else
        AdjustWindowRectEx(&r, style, menu, exStyle);
}

void Shell::SetCaption(int id, const std::string& caption) {
    SetWindowTextW(Entry(id).hwnd, Wide(caption).c_str());
}

void Shell::Layout(int id) {
    WindowEntry& w = Entry(id);
    const ui::Window& window = *w.window;
    if (w.isMain && window.fullScreen != w.fullScreen) SetFullScreen(w, window.fullScreen);
    if (w.n == 0 || w.scale != window.scale) Relayout(w);
}

void Shell::Relayout(WindowEntry& w) {
    const ui::Window& window = *w.window;
    w.scale = window.scale;
    w.n = ui::DevicePixelsPerGamePixel(window.scale, w.dpi / 96.0);
    if (!w.fullScreen) {
        RECT r{0, 0, window.ClientWidth * w.n, window.ClientHeight * w.n};
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(w.hwnd, GWL_STYLE));
        const DWORD ex = static_cast<DWORD>(GetWindowLongPtrW(w.hwnd, GWL_EXSTYLE));
        AdjustForDpi(r, style, w.isMain, ex, w.dpi);
        SetWindowPos(w.hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (w.isMain) {
            // A menu bar that wraps to a second line takes from the client area: grow by that.
            RECT client;
            GetClientRect(w.hwnd, &client);
            const int missing = window.ClientHeight * w.n - (client.bottom - client.top);
            if (missing > 0)
                SetWindowPos(w.hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top + missing,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            // An enlarged window that would run off its screen moves back inside it.
            KeepOnScreen(w);
        }
    }
    if (!w.buttons.empty()) {
        if (w.buttonFont != nullptr) DeleteObject(w.buttonFont);
        w.buttonFont = CreateGameFont(ui::Font{}, w.n);
        for (std::size_t i = 0; i < w.buttons.size(); ++i) {
            const ui::Button& e = *core_.button(w.id, static_cast<int>(i));
            MoveWindow(w.buttons[i].hwnd, e.Left * w.n, e.Top * w.n, e.Width * w.n, e.Height * w.n,
                       TRUE);
            SendMessageW(w.buttons[i].hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(w.buttonFont),
                         TRUE);
        }
    }
    InvalidateRect(w.hwnd, nullptr, FALSE);
}

std::optional<ui::ScreenRoom> Shell::ClientRoom(int id) const {
    const WindowEntry& w = Entry(id);
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (w.hwnd == nullptr ||
        !GetMonitorInfoW(MonitorFromWindow(w.hwnd, MONITOR_DEFAULTTONEAREST), &mi))
        return std::nullopt;
    // The frame, title and menu bar of the window as it is out of full screen.
    RECT parts{0, 0, 0, 0};
    AdjustForDpi(parts, kMainStyle, w.isMain, 0, w.dpi);
    return ui::ScreenRoom{(mi.rcWork.right - mi.rcWork.left) - (parts.right - parts.left),
                          (mi.rcWork.bottom - mi.rcWork.top) - (parts.bottom - parts.top),
                          w.dpi / 96.0};
}

void Shell::KeepOnScreen(WindowEntry& w) {
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    RECT r;
    if (!GetWindowRect(w.hwnd, &r) ||
        !GetMonitorInfoW(MonitorFromWindow(w.hwnd, MONITOR_DEFAULTTONEAREST), &mi))
        return;
    const RECT& work = mi.rcWork;
    const ui::Corner inside =
        ui::KeepInside({r.left, r.top}, r.right - r.left, r.bottom - r.top, {work.left, work.top},
                       work.right - work.left, work.bottom - work.top);
    if (inside != ui::Corner{r.left, r.top})
        SetWindowPos(w.hwnd, nullptr, inside.left, inside.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Shell::SetFullScreen(WindowEntry& w, bool on) {
    w.fullScreen = on;
    if (on) {
        GetWindowRect(w.hwnd, &w.normalPlace);
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        GetMonitorInfoW(MonitorFromWindow(w.hwnd, MONITOR_DEFAULTTONEAREST), &mi);
        SetWindowLongPtrW(w.hwnd, GWL_STYLE, kFullScreenStyle | WS_VISIBLE);
        SetWindowPos(w.hwnd, HWND_TOP, mi.rcMonitor.left, mi.rcMonitor.top,
                     mi.rcMonitor.right - mi.rcMonitor.left, mi.rcMonitor.bottom - mi.rcMonitor.top,
                     SWP_FRAMECHANGED | SWP_NOACTIVATE);
    } else {
        SetWindowLongPtrW(w.hwnd, GWL_STYLE, kMainStyle | WS_VISIBLE);
        SetWindowPos(w.hwnd, nullptr, w.normalPlace.left, w.normalPlace.top,
                     w.normalPlace.right - w.normalPlace.left,
                     w.normalPlace.bottom - w.normalPlace.top,
                     SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
        w.n = 0;  // the window's own size comes back with the layout
        Relayout(w);
    }
    InvalidateRect(w.hwnd, nullptr, TRUE);
    // Like any change of who has the keyboard: no key stays held across it.
    core_.ReleaseKeys();
}

void Shell::SetButton(int window, int button, const ui::Button& b) {
    HWND push = Entry(window).buttons[static_cast<std::size_t>(button)].hwnd;
    SetWindowTextW(push, Wide(b.Caption).c_str());
    ::ShowWindow(push, b.Visible ? SW_SHOWNA : SW_HIDE);
}

void Shell::ShowWindow(int id, bool visible) {
    HWND hwnd = Entry(id).hwnd;
    if (!visible) {
        ::ShowWindow(hwnd, SW_HIDE);
        return;
    }
    ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace ui::win32
