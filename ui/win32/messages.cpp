// The window procedures: what both kinds of window answer alike, then the main window's keys,
// menus and timers, and the small windows' buttons and close box.

#include "ui/win32/shell.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace ui::win32 {

LRESULT CALLBACK Shell::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* shell = reinterpret_cast<Shell*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    WindowEntry* w = shell != nullptr ? shell->Find(hwnd) : nullptr;
    if (w == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
    LRESULT result = 0;
    if (shell->SharedMessage(*w, msg, wp, lp, result)) return result;
    return w->isMain ? shell->MainMessage(*w, msg, wp, lp) : shell->SmallMessage(*w, msg, wp, lp);
}

bool Shell::SharedMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_ERASEBKGND:
            // The picture covers the client area; full screen paints black around it.
            result = 1;
            return true;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w.hwnd, &ps);
            ShowPicture(w, dc, w.isMain);
            EndPaint(w.hwnd, &ps);
            return true;
        }
        case WM_DPICHANGED: {
            w.dpi = HIWORD(wp);
            if (!w.fullScreen) {
                const auto* suggested = reinterpret_cast<const RECT*>(lp);
                SetWindowPos(w.hwnd, nullptr, suggested->left, suggested->top,
                             suggested->right - suggested->left, suggested->bottom - suggested->top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            Relayout(w);
            return true;
        }
        case WM_NCDESTROY: {
            HWND hwnd = w.hwnd;
            w.hwnd = nullptr;
            result = DefWindowProcW(hwnd, msg, wp, lp);
            return true;
        }
        default:
            return false;
    }
}

LRESULT Shell::MainMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            const bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
            // F10 belongs to the menu bar, which the system opens for it (and for a lone
            // Alt, which the game sees go down and up first).
            if (wp != VK_F10) KeyMessage(down, wp, lp);
            if (msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP) break;
            return 0;
        }
        case WM_SYSCHAR:
            // Alt with a key that opens no menu: no beep.
            if (wp != VK_SPACE) return 0;
            break;
        case WM_CHAR:
            return 0;
        case WM_COMMAND:
            if (lp == 0) {
                const int id = static_cast<int>(LOWORD(wp)) - static_cast<int>(MenuBar::kFirstId);
                core_.MenuClick(id);
                return 0;
            }
            break;
        case WM_ENTERMENULOOP:
            // The menu has the keyboard, and its loop holds the frames; timers go on.
            menu_open_ = true;
            core_.ReleaseKeys();
            return 0;
        case WM_EXITMENULOOP:
            menu_open_ = false;
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) core_.ReleaseKeys();
            break;
        case WM_KILLFOCUS:
            core_.ReleaseKeys();
            break;
        case WM_TIMER:
            OnTimerMessage(wp);
            return 0;
        case WM_DEVICECHANGE:
            DeviceChanged();
            break;
        case WM_MOUSEMOVE:
            HintAt(w, lp);
            break;
        case WM_NOTIFY:
            if (HintAsked(lp)) return 0;
            break;
        case WM_CLOSE:
            DestroyWindow(w.hwnd);
            return 0;
        case WM_DESTROY:
            MainDestroyed();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(w.hwnd, msg, wp, lp);
}

LRESULT Shell::SmallMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            if (HIWORD(wp) == BN_CLICKED) {
                for (std::size_t i = 0; i < w.buttons.size(); ++i) {
                    if (w.buttons[i].hwnd == reinterpret_cast<HWND>(lp))
                        core_.ButtonClick(w.id, static_cast<int>(i));
                }
                // The keyboard stays with the game.
                if (main_ != nullptr && !core_.closed()) SetFocus(main_->hwnd);
                return 0;
            }
            break;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_CLOSE:
            // The close box only hides the window; it lives until the program ends.
            core_.CloseWindow(w.id);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(w.hwnd, msg, wp, lp);
}

}  // namespace ui::win32
