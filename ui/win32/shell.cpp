#include "ui/win32/shell.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "ui/fit.h"
#include "ui/hint.h"
#include "ui/win32/platform.h"
#include "ui/win32/wide.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace ui::win32 {
namespace {

constexpr wchar_t kMainClass[] = L"TassikMain";
constexpr wchar_t kSmallClass[] = L"TassikSmall";
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// The picture is painted around the push buttons, never over them.
constexpr DWORD kSmallStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFullScreenStyle = WS_POPUP;
// Timer ids of the main window beside the game's own (1 .. n).
constexpr UINT_PTR kRepeatTimer = 0x7001;
constexpr UINT_PTR kPadTimer = 0x7002;
constexpr UINT_PTR kPadScanTimer = 0x7003;
// Connected controllers are read this often; with none, nothing is read at all.
constexpr UINT kPadPollMs = 10;
// The empty slots are asked again a moment after Windows says a device came, and otherwise
// only now and then: a controller whose arrival was not announced is found within seconds.
constexpr UINT kPadSettleMs = 300;
constexpr UINT kPadRescanMs = 3000;
// What one more rectangle handed to GDI costs, in screen pixels shown (as on the desktop).
constexpr long long kPixelsPerCall = 16384;
constexpr int kIconResource = 1;

// Functions of Windows 10 1607 and later, looked up so that the program also starts on
// older systems (and under wine), which then get the system-wide DPI.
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

// How the desktop repeats a held key, for the controller's buttons, which repeat as keys do.
ui::RepeatRate DesktopRepeatRate() {
    ui::RepeatRate rate;
    UINT delay = 1, speed = 31;
    if (SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0))
        rate.delay_ms = static_cast<int>(std::min(delay, 3u) + 1) * 250;
    if (SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0)) {
        // 0 .. 31 stands for about 2.5 .. 30 repeats a second.
        const double perSecond = 2.5 + std::min(speed, 31u) * 27.5 / 31.0;
        rate.interval_ms = static_cast<int>(1000.0 / perSecond + 0.5);
    }
    return rate;
}

std::int64_t NowMs() {
    return WinPlatform::Micros() / 1000;
}

}  // namespace

Shell::Shell(WinPlatform* platform)
    : platform_(platform),
      keys_([this](int vk, bool down) { SendKey(vk, down); }, [] { return NowMs(); },
            [this] { ScheduleRepeat(); }) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    LoadFonts();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Shell::WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource),
                                               IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.lpszClassName = kMainClass;
    RegisterClassExW(&wc);
    wc.lpszClassName = kSmallClass;
    RegisterClassExW(&wc);
    keys_.SetRate(DesktopRepeatRate());
    if (const char* path = std::getenv("TASSIK_KEY_LOG"); path != nullptr && *path != '\0')
        key_log_ = std::fopen(path, "a");
    if (platform_ != nullptr) {
        platform_->SetPresentHook([this] {
            if (!in_frame_) return;
            presented_ = true;
            Present();
        });
    }
}

Shell::~Shell() {
    if (platform_ != nullptr) platform_->SetPresentHook({});
    // The feeder stops and the cues lose their listener before the windows go.
    audio_.reset();
    for (auto& w : windows_) {
        w->window->repaint = nullptr;
        if (w->hwnd != nullptr) {
            SetWindowLongPtrW(w->hwnd, GWLP_USERDATA, 0);
            DestroyWindow(w->hwnd);
        }
        if (w->buttonFont != nullptr) DeleteObject(w->buttonFont);
    }
    if (key_log_ != nullptr) std::fclose(key_log_);
}

HWND Shell::mainWindow() const {
    return main_ != nullptr ? main_->hwnd : nullptr;
}

Shell::WindowEntry* Shell::Find(HWND hwnd) const {
    for (const auto& w : windows_) {
        if (w->hwnd == hwnd) return w.get();
    }
    return nullptr;
}

void Shell::AddMainWindow(ui::Window& window) {
    auto entry = std::make_unique<WindowEntry>();
    entry->window = &window;
    entry->isMain = true;
    main_ = entry.get();
    windows_.push_back(std::move(entry));
    HMENU bar = menus_.Build(window.menu);
    main_->hwnd =
        CreateWindowExW(0, kMainClass, Wide(window.Caption).c_str(), kMainStyle, window.ScreenLeft,
                        window.ScreenTop, 100, 100, nullptr, bar, GetModuleHandleW(nullptr), this);
    main_->dpi = DpiOf(main_->hwnd);
    for (ui::Timer* t : window.timers) {
        if (t != nullptr) timers_.push_back(TimerEntry{t, timers_.size() + 1});
    }
    window.repaint = [this] { Present(); };
    // A sprite's hint as the tooltip over it; the text is asked for when the tip shows.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, main_->hwnd, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (tooltip_ != nullptr) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = main_->hwnd;
        tool.uId = reinterpret_cast<UINT_PTR>(main_->hwnd);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    pads_ = std::make_unique<XInputPads>([this](int vk, bool down) { ControllerKey(vk, down); });
    if (pads_->available()) LookForPads();
    audio_ = std::make_unique<WaveOutAudio>(window);
    Mirror();
}

void Shell::AddWindow(ui::Window& window) {
    auto entry = std::make_unique<WindowEntry>();
    WindowEntry& w = *entry;
    w.window = &window;
    windows_.push_back(std::move(entry));
    const DWORD ex = WS_EX_NOACTIVATE | (window.AlwaysOnTop ? WS_EX_TOPMOST : 0);
    w.hwnd = CreateWindowExW(ex, kSmallClass, Wide(window.Caption).c_str(), kSmallStyle,
                             window.ScreenLeft, window.ScreenTop, 100, 100,
                             main_ != nullptr ? main_->hwnd : nullptr, nullptr,
                             GetModuleHandleW(nullptr), this);
    w.dpi = DpiOf(w.hwnd);
    for (ui::Element* e : window.elements) {
        if (e == nullptr || e->kind != ui::ElementKind::Button) continue;
        auto& b = static_cast<ui::Button&>(*e);
        HWND push =
            CreateWindowExW(0, L"BUTTON", Wide(b.Caption).c_str(), WS_CHILD | BS_PUSHBUTTON, 0, 0,
                            1, 1, w.hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
        w.buttons.push_back(ButtonEntry{&b, push, b.Caption});
    }
    for (ui::Timer* t : window.timers) {
        if (t != nullptr) timers_.push_back(TimerEntry{t, timers_.size() + 1});
    }
    window.repaint = [this, &w] { PaintAndShow(w); };
    Mirror();
}

// --- handlers and mirroring ------------------------------------------------------------------

void Shell::Dispatch(std::function<void()> handler) {
    held_.Dispatch(std::move(handler));
}

void Shell::RunDeferred() {
    held_.RunHeld();
}

void Shell::Mirror() {
    if (main_closed_) return;
    menus_.Mirror(mainWindow());
    MirrorTimers();
    for (auto& w : windows_)
        MirrorWindow(*w);
    if (audio_ != nullptr) audio_->Mirror();
    if (main_ != nullptr && main_->window->closeRequested) {
        main_->window->closeRequested = false;
        DestroyWindow(main_->hwnd);
    }
}

void Shell::MirrorTimers() {
    for (TimerEntry& t : timers_) {
        const bool run = t.timer->Enabled && t.timer->Interval > 0;
        if (!run) {
            if (t.running && main_ != nullptr) KillTimer(main_->hwnd, t.id);
            t.running = false;
        } else if (!t.running || t.interval != t.timer->Interval) {
            t.interval = t.timer->Interval;
            if (main_ != nullptr)
                SetTimer(main_->hwnd, t.id, static_cast<UINT>(t.interval), nullptr);
            t.running = true;
        }
    }
}

void Shell::LookForPads() {
    if (pads_ == nullptr || main_closed_) return;
    pads_->Poll(true);
    PollWhilePadsConnected();
    SetTimer(main_->hwnd, kPadScanTimer, kPadRescanMs, nullptr);
}

void Shell::PollWhilePadsConnected() {
    const bool connected = pads_ != nullptr && pads_->anyConnected();
    if (connected == pads_polled_ || main_closed_) return;
    pads_polled_ = connected;
    if (connected)
        SetTimer(main_->hwnd, kPadTimer, kPadPollMs, nullptr);
    else
        KillTimer(main_->hwnd, kPadTimer);
}

void Shell::OnTimerMessage(UINT_PTR id) {
    if (id == kRepeatTimer) {
        KillTimer(main_->hwnd, kRepeatTimer);
        keys_.Repeat();
        return;
    }
    if (id == kPadTimer) {
        if (pads_ != nullptr) pads_->Poll(false);
        PollWhilePadsConnected();
        return;
    }
    if (id == kPadScanTimer) {
        LookForPads();
        return;
    }
    for (TimerEntry& t : timers_) {
        if (t.id != id) continue;
        ui::Timer* timer = t.timer;
        // A tick that was already queued when the game disabled the timer is dropped.
        if (timer->Enabled && timer->OnTimer)
            Dispatch([timer] {
                if (timer->Enabled && timer->OnTimer) timer->OnTimer();
            });
        return;
    }
}

void Shell::MirrorWindow(WindowEntry& w) {
    ui::Window& window = *w.window;
    if (!w.captionSet || w.caption != window.Caption) {
        w.caption = window.Caption;
        w.captionSet = true;
        SetWindowTextW(w.hwnd, Wide(w.caption).c_str());
    }
    if (w.isMain && window.fullScreen != w.fullScreen) SetFullScreen(w, window.fullScreen);
    if (w.n == 0 || w.scale != window.scale) Layout(w);

    for (ButtonEntry& b : w.buttons) {
        if (b.caption != b.button->Caption) {
            b.caption = b.button->Caption;
            SetWindowTextW(b.hwnd, Wide(b.caption).c_str());
        }
        if (b.visible != b.button->Visible) {
            b.visible = b.button->Visible;
            ShowWindow(b.hwnd, b.visible ? SW_SHOWNA : SW_HIDE);
        }
    }

    if (w.isMain) return;
    if (window.closeRequested) {
        window.closeRequested = false;
        window.Visible = false;
    }
    if (window.Visible) {
        PaintAndShow(w);
        if (!w.shown) {
            w.shown = true;
            ShowWindow(w.hwnd, SW_SHOWNOACTIVATE);
            SetWindowPos(w.hwnd, HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
    } else if (w.shown) {
        w.shown = false;
        ShowWindow(w.hwnd, SW_HIDE);
    }
}

void Shell::Layout(WindowEntry& w) {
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
        }
    }
    if (!w.buttons.empty()) {
        if (w.buttonFont != nullptr) DeleteObject(w.buttonFont);
        w.buttonFont = CreateGameFont(ui::Font{}, w.n);
        for (ButtonEntry& b : w.buttons) {
            const ui::Button& e = *b.button;
            MoveWindow(b.hwnd, e.Left * w.n, e.Top * w.n, e.Width * w.n, e.Height * w.n, TRUE);
            SendMessageW(b.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(w.buttonFont), TRUE);
        }
    }
    InvalidateRect(w.hwnd, nullptr, FALSE);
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
        Layout(w);
    }
    InvalidateRect(w.hwnd, nullptr, TRUE);
    // Like any change of who has the keyboard: no key stays held across it.
    ReleaseKeys();
}

// --- painting --------------------------------------------------------------------------------

Shell::Placement Shell::PlacementOf(WindowEntry& w) const {
    if (!w.fullScreen) return Placement{std::max(1, w.n), 0, 0};
    // Full screen: as large as whole pixels allow, centred.
    RECT client;
    GetClientRect(w.hwnd, &client);
    const ui::Fit fit =
        ui::FitWhole(w.window->ClientWidth, w.window->ClientHeight, client.right, client.bottom);
    return Placement{fit.scale, fit.left, fit.top};
}

void Shell::ShowPicture(WindowEntry& w, HDC dc, bool surround) {
    if (w.picture.pixels.empty()) return;
    const Placement at = PlacementOf(w);
    const int n = at.n, x = at.left, y = at.top;
    if (w.fullScreen) {
        RECT client;
        GetClientRect(w.hwnd, &client);
        if (surround) {
            // Around the picture, black: the screen around the game, never a colour of its own.
            const int saved = SaveDC(dc);
            ExcludeClipRect(dc, x, y, x + w.picture.width * n, y + w.picture.height * n);
            FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            RestoreDC(dc, saved);
        }
    }
    ShowEnlarged(dc, w.picture, n, x, y);
}

void Shell::PaintAndShow(WindowEntry& w) {
    if (w.hwnd == nullptr) return;
    // Only where an element moved, changed, showed or hid is painted again and shown.
    painter_.Paint(*w.window, w.picture, w.painted);
    ui::Damage changed = w.painted.damage();
    if (changed.empty() || !IsWindowVisible(w.hwnd) || IsIconic(w.hwnd)) return;
    const Placement at = PlacementOf(w);
    // Near rectangles go as one: each costs a call into GDI of its own.
    changed.Coarsen(kPixelsPerCall, at.n);
    HDC dc = GetDC(w.hwnd);
    for (const ui::Area& part : changed)
        ShowEnlargedPart(dc, w.picture, at.n, at.left, at.top, part);
    ReleaseDC(w.hwnd, dc);
}

void Shell::Present() {
    if (main_ == nullptr || main_closed_) return;
    PaintAndShow(*main_);
    if (++frames_since_keep_ >= ui::PictureRounds::kFrames) {
        frames_since_keep_ = 0;
        std::vector<const ui::Window*> shown;
        for (const auto& w : windows_)
            shown.push_back(w->window);
        painter_.DropUnused(shown);
    }
}

// --- the frame -------------------------------------------------------------------------------

bool Shell::RunFrame() {
    if (in_frame_ || main_ == nullptr || main_closed_ || menu_open_) return false;
    ui::Window& w = *main_->window;
    if (!w.OnIdle) return false;
    keys_.Repeat();
    in_frame_ = true;
    presented_ = false;
    frame_log_.Stamp(WinPlatform::Micros());
    bool done = true;
    w.OnIdle(done);
    // A frame that did not wait has not been shown yet.
    if (!presented_) Present();
    in_frame_ = false;
    RunDeferred();
    Mirror();
    return !done;
}

int Shell::Run() {
    if (main_ == nullptr) return 0;
    Mirror();
    if (main_closed_) return 0;
    ShowWindow(main_->hwnd, SW_SHOW);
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
            if (accel != nullptr && !main_closed_ &&
                TranslateAcceleratorW(main_->hwnd, accel, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (quit || main_closed_) break;
        // The idle handler runs again once anything has happened, as after every message.
        if (any) idle = true;
        if (idle) {
            idle = RunFrame();
            continue;
        }
        DWORD timeout = INFINITE;
        if (const auto next = keys_.NextRepeat())
            timeout = static_cast<DWORD>(std::max<std::int64_t>(0, *next - NowMs()));
        MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        keys_.Repeat();
    }
    frame_log_.Flush();
    if (key_log_ != nullptr) std::fflush(key_log_);
    return status;
}

// --- keys ------------------------------------------------------------------------------------

void Shell::SendKey(int vk, bool down) {
    if (main_ == nullptr || main_closed_) return;
    if (key_log_ != nullptr) {
        std::fprintf(key_log_, "%s %d %lld\n", down ? "down" : "up", vk,
                     static_cast<long long>(NowMs()));
        std::fflush(key_log_);
    }
    ui::Window& w = *main_->window;
    if (down) {
        if (w.OnKeyDown) Dispatch([&w, vk] { w.OnKeyDown(vk); });
    } else {
        if (w.OnKeyUp) Dispatch([&w, vk] { w.OnKeyUp(vk); });
    }
}

void Shell::KeyMessage(bool down, WPARAM wp, LPARAM lp) {
    const int vk = static_cast<int>(wp);
    if (!down) {
        keys_.Up(vk);
        return;
    }
    // Bit 30: the key was already down, so this is one of the system's own repeats, which
    // Windows makes for every key (Shift and Ctrl too) at the rate the player chose. Wine
    // passes on the X server's, which repeats no modifier: those are repeated here until the
    // system's own come.
    const bool repeat = (lp & (1 << 30)) != 0;
    if (repeat && keys_.IsHeld(vk))
        keys_.SystemRepeat(vk);
    else if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU)
        keys_.DownMaybeRepeated(vk);
    else
        keys_.Down(vk, false);
}

void Shell::ControllerKey(int vk, bool down) {
    if (!down) {
        keys_.Up(vk, KeySource::Controller);
        return;
    }
    // A press while a menu or another window has the keyboard is not the game's; the button
    // then counts as let go, so its next press is a press again.
    if (main_closed_ || menu_open_ || GetForegroundWindow() != main_->hwnd) {
        if (pads_ != nullptr) pads_->ReleaseAll();
        return;
    }
    // A controller repeats nothing by itself: its held buttons repeat as held keys do.
    keys_.Down(vk, true, KeySource::Controller);
}

void Shell::ReleaseKeys() {
    keys_.ReleaseAll();
    if (pads_ != nullptr) pads_->ReleaseAll();
}

void Shell::ScheduleRepeat() {
    if (main_ == nullptr || main_->hwnd == nullptr) return;
    const auto next = keys_.NextRepeat();
    if (!next) {
        KillTimer(main_->hwnd, kRepeatTimer);
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(1, *next - NowMs());
    SetTimer(main_->hwnd, kRepeatTimer, static_cast<UINT>(wait), nullptr);
}

// --- window messages -------------------------------------------------------------------------

LRESULT CALLBACK Shell::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* shell = reinterpret_cast<Shell*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    WindowEntry* w = shell != nullptr ? shell->Find(hwnd) : nullptr;
    if (w == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
    return w->isMain ? shell->MainMessage(*w, msg, wp, lp) : shell->SmallMessage(*w, msg, wp, lp);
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
                if (ui::MenuItem* item = menus_.Item(LOWORD(wp)))
                    Dispatch([item] { item->Click(); });
                return 0;
            }
            break;
        case WM_ENTERMENULOOP:
            // The menu has the keyboard, and its loop holds the frames; timers go on.
            menu_open_ = true;
            ReleaseKeys();
            return 0;
        case WM_EXITMENULOOP:
            menu_open_ = false;
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) ReleaseKeys();
            break;
        case WM_KILLFOCUS:
            ReleaseKeys();
            break;
        case WM_TIMER:
            OnTimerMessage(wp);
            return 0;
        case WM_DEVICECHANGE:
            // Sent to every top-level window when a device arrives or leaves; the controller
            // is there for XInput a moment later.
            if (pads_ != nullptr && pads_->available())
                SetTimer(w.hwnd, kPadScanTimer, kPadSettleMs, nullptr);
            break;
        case WM_MOUSEMOVE: {
            const Placement at = PlacementOf(w);
            const int x = (static_cast<short>(LOWORD(lp)) - at.left) / at.n;
            const int y = (static_cast<short>(HIWORD(lp)) - at.top) / at.n;
            const ui::Sprite* s = ui::HintedSpriteAt(*w.window, x, y);
            std::wstring hint = s != nullptr ? Wide(s->Hint) : std::wstring();
            if (hint != hint_) {
                hint_ = std::move(hint);
                if (tooltip_ != nullptr) SendMessageW(tooltip_, TTM_POP, 0, 0);
            }
            break;
        }
        case WM_NOTIFY: {
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(lp);
            if (info->hdr.hwndFrom == tooltip_ && info->hdr.code == TTN_GETDISPINFOW) {
                info->lpszText = hint_.data();
                return 0;
            }
            break;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w.hwnd, &ps);
            ShowPicture(w, dc, true);
            EndPaint(w.hwnd, &ps);
            return 0;
        }
        case WM_DPICHANGED: {
            w.dpi = HIWORD(wp);
            if (!w.fullScreen) {
                const auto* suggested = reinterpret_cast<const RECT*>(lp);
                SetWindowPos(w.hwnd, nullptr, suggested->left, suggested->top,
                             suggested->right - suggested->left, suggested->bottom - suggested->top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            Layout(w);
            return 0;
        }
        case WM_CLOSE:
            DestroyWindow(w.hwnd);
            return 0;
        case WM_DESTROY:
            main_closed_ = true;
            for (const TimerEntry& t : timers_)
                KillTimer(w.hwnd, t.id);
            KillTimer(w.hwnd, kRepeatTimer);
            KillTimer(w.hwnd, kPadTimer);
            KillTimer(w.hwnd, kPadScanTimer);
            for (auto& other : windows_) {
                if (!other->isMain && other->hwnd != nullptr) ShowWindow(other->hwnd, SW_HIDE);
            }
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY: {
            HWND hwnd = w.hwnd;
            w.hwnd = nullptr;
            return DefWindowProcW(hwnd, msg, wp, lp);
        }
        default:
            break;
    }
    return DefWindowProcW(w.hwnd, msg, wp, lp);
}

LRESULT Shell::SmallMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            if (HIWORD(wp) == BN_CLICKED) {
                for (ButtonEntry& b : w.buttons) {
                    if (b.hwnd != reinterpret_cast<HWND>(lp)) continue;
                    ui::Button* button = b.button;
                    if (button->OnClick) Dispatch([button] { button->OnClick(); });
                    break;
                }
                // The keyboard stays with the game.
                if (main_ != nullptr && !main_closed_) SetFocus(main_->hwnd);
                return 0;
            }
            break;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_CLOSE: {
            // The close box only hides the window; it lives until the program ends.
            ui::Window* window = w.window;
            Dispatch([window] { window->Visible = false; });
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w.hwnd, &ps);
            ShowPicture(w, dc, false);
            EndPaint(w.hwnd, &ps);
            return 0;
        }
        case WM_DPICHANGED: {
            w.dpi = HIWORD(wp);
            const auto* suggested = reinterpret_cast<const RECT*>(lp);
            SetWindowPos(w.hwnd, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            Layout(w);
            return 0;
        }
        case WM_NCDESTROY: {
            HWND hwnd = w.hwnd;
            w.hwnd = nullptr;
            return DefWindowProcW(hwnd, msg, wp, lp);
        }
        default:
            break;
    }
    return DefWindowProcW(w.hwnd, msg, wp, lp);
}

}  // namespace ui::win32
