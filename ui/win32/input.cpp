// Keys and controllers as the game sees them, and the hints of the sprites under the pointer.

#include <windows.h>

#include <commctrl.h>

#include "ui/hint.h"
#include "ui/win32/shell.h"
#include "ui/win32/wide.h"

namespace ui::win32 {

void Shell::KeyMessage(bool down, WPARAM wp, LPARAM lp) {
    const int vk = static_cast<int>(wp);
    // Bit 30: the key was already down, so this is one of the system's own repeats, which
    // Windows makes for every key (Shift and Ctrl too) at the rate the player chose. Wine
    // passes on the X server's, which repeats no modifier: those are repeated here until the
    // system's own come.
    const bool repeat = down && (lp & (1 << 30)) != 0;
    if (core_.SmallWindowKey(vk, down, repeat)) return;
    ui::HeldKeys& keys = core_.keys();
    if (!down)
        keys.Up(vk);
    else if (repeat && keys.IsHeld(vk))
        keys.SystemRepeat(vk);
    else if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU)
        keys.DownMaybeRepeated(vk);
    else
        keys.Down(vk, false);
}

bool Shell::GameHasKeyboard() const {
    return main_ != nullptr && GetForegroundWindow() == main_->hwnd;
}

void Shell::ReleaseControllers() {
    if (pads_ != nullptr) pads_->ReleaseAll();
}

void Shell::AddHints() {
    // A sprite's hint as the tooltip over it; the text is asked for when the tip shows.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, main_->hwnd, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (tooltip_ == nullptr) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = main_->hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(main_->hwnd);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Shell::HintAt(WindowEntry& w, LPARAM lp) {
    const Placement at = PlacementOf(w);
    const int x = (static_cast<short>(LOWORD(lp)) - at.left) / at.n;
    const int y = (static_cast<short>(HIWORD(lp)) - at.top) / at.n;
    const ui::Sprite* s = ui::HintedSpriteAt(*w.window, x, y);
    std::wstring hint = s != nullptr ? Wide(s->Hint) : std::wstring();
    if (hint == hint_) return;
    hint_ = std::move(hint);
    if (tooltip_ != nullptr) SendMessageW(tooltip_, TTM_POP, 0, 0);
}

bool Shell::HintAsked(LPARAM lp) {
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(lp);
    if (info->hdr.hwndFrom != tooltip_ || info->hdr.code != TTN_GETDISPINFOW) return false;
    info->lpszText = hint_.data();
    return true;
}

}  // namespace ui::win32
