/*
 * Sets up and tears down the native side of the game: window classes, the main window with its
 * menu, hints, controllers and sound, and the small windows with their buttons. Each window has an
 * entry in one list, whose index is the window's id and whose handle leads messages back to it.
 * The main window should be added first, since small windows take it as their owner. Menu, sound
 * and clock calls are passed on to the objects that do the work.
 */
#include "ui/win32/shell.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/win32/platform.h"
#include "ui/win32/wide.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

constexpr int kIconResource = 1;

// How the desktop repeats a held key, for the controller's buttons, which repeat as keys do.
ui::RepeatRate DesktopRepeatRate() {
    ui::RepeatRate rate;
    UINT delay = 1, speed = 31;
    if (SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0))
        rate.delay_ms = static_cast<int>(std::min(delay, 3u) + 1) * 250;
    // Speed 31 gives 30 repeats a second, or 33 ms; speed 0 gives 2.5, or 400 ms. If a query
    // fails, the rate keeps its default for that part.
    if (SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0)) {
        // 0 .. 31 stands for about 2.5 .. 30 repeats a second.
        const double perSecond = 2.5 + std::min(speed, 31u) * 27.5 / 31.0;
        rate.interval_ms = static_cast<int>(1000.0 / perSecond + 0.5);
    }
    return rate;
}

}  // namespace

Shell::Shell(WinPlatform* platform) : core_(*this, platform) {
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
    // Both classes share everything but the name, WindowProc included; it tells the windows apart
    // by their entry's isMain.
    wc.lpszClassName = kSmallClass;
    RegisterClassExW(&wc);
    core_.keys().SetRate(DesktopRepeatRate());
}

Shell::~Shell() {
    // The feeder stops and the cues lose their listener before the windows go.
    audio_.reset();
    for (auto& w : windows_) {
        if (w->hwnd != nullptr) {
            // With the pointer cleared, WindowProc hands the closing messages to the system
            // instead of to handlers of a shell being destroyed. Small windows owned by the main
            // one go with it; their WM_NCDESTROY still arrives here and nulls their handle, so the
            // loop skips them.
            SetWindowLongPtrW(w->hwnd, GWLP_USERDATA, 0);
            DestroyWindow(w->hwnd);
        }
        if (w->buttonFont != nullptr) DeleteObject(w->buttonFont);
    }
}

HWND Shell::mainWindow() const {
    return main_ != nullptr ? main_->hwnd : nullptr;
}

// Null while CreateWindowExW is still running, because the entry gets its handle when that call
// returns; messages sent during creation thus take the system's default handling.
Shell::WindowEntry* Shell::Find(HWND hwnd) const {
    for (const auto& w : windows_) {
        if (w->hwnd == hwnd) return w.get();
    }
    return nullptr;
}

void Shell::AddMainWindow(ui::Window& window) {
    auto entry = std::make_unique<WindowEntry>();
    entry->window = &window;
    entry->id = static_cast<int>(windows_.size());
    entry->isMain = true;
    // The entry lives on the heap, so this pointer stays good when windows_ grows and moves its
    // elements.
    main_ = entry.get();
    windows_.push_back(std::move(entry));
    // `this` travels in the creation data to WM_NCCREATE, where WindowProc stores it. The menu bar
    // belongs to the window from here on.
    main_->hwnd = CreateWindowExW(0, kMainClass, Wide(window.Caption).c_str(), kMainStyle,
                                  window.ScreenLeft, window.ScreenTop, 100, 100, nullptr,
                                  menus_.menu(), GetModuleHandleW(nullptr), this);
    main_->dpi = DpiOf(main_->hwnd);
    menus_.SetWindow(main_->hwnd);
    AddHints();
    StartControllers();
    audio_ = std::make_unique<WaveOutAudio>(window);
    core_.AddWindow(window, true);
}

void Shell::AddWindow(ui::Window& window) {
    auto entry = std::make_unique<WindowEntry>();
    WindowEntry& w = *entry;
    w.window = &window;
    w.id = static_cast<int>(windows_.size());
    windows_.push_back(std::move(entry));
    // The small window does not take activation when clicked, so the keyboard stays with the game.
    const DWORD ex = WS_EX_NOACTIVATE | (window.AlwaysOnTop ? WS_EX_TOPMOST : 0);
    w.hwnd = CreateWindowExW(ex, kSmallClass, Wide(window.Caption).c_str(), kSmallStyle,
                             window.ScreenLeft, window.ScreenTop, 100, 100,
                             main_ != nullptr ? main_->hwnd : nullptr, nullptr,
                             GetModuleHandleW(nullptr), this);
    w.dpi = DpiOf(w.hwnd);
    core_.AddWindow(window, false);
}

void Shell::AddButton(int window, int, const ui::Button& b) {
    WindowEntry& w = Entry(window);
    // Made without WS_VISIBLE and one pixel in size, so it does not show yet.
    HWND push = CreateWindowExW(0, L"BUTTON", Wide(b.Caption).c_str(), WS_CHILD | BS_PUSHBUTTON, 0,
                                0, 1, 1, w.hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The position in this list is the index SmallMessage reports for a click, so buttons must be
    // added in the order the core numbers them.
    w.buttons.push_back(ButtonEntry{push});
}

void Shell::AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) {
    menus_.AddMenuItem(id, parent, item, kind);
}

void Shell::SetMenuItem(int id, const ui::MenuItem& item, bool enabled) {
    menus_.SetMenuItem(id, item, enabled);
}

void Shell::MirrorSound() {
    // There is no audio until the main window has been added.
    if (audio_ != nullptr) audio_->Mirror();
}

void Shell::CloseMain() {
    // WM_NCDESTROY nulls the handle, so a second call does nothing.
    if (main_ != nullptr && main_->hwnd != nullptr) DestroyWindow(main_->hwnd);
}

std::int64_t Shell::NowMs() {
    // Same clock as Micros(), rounded down to milliseconds; Run() measures the wait for the next
    // key repeat against it.
    return WinPlatform::Now() / 1000;
}

std::int64_t Shell::Micros() {
    return WinPlatform::Now();
}

}  // namespace ui::win32
