#pragma once

namespace ui {

// The virtual-key codes a window's key handlers receive: the codes of the window system the
// game was written for. Every shell maps its own key events onto these, so the game reads the
// same number for the same key whatever delivered it.
enum VirtualKey : int {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,  // Alt
    VK_PAUSE = 19,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_SNAPSHOT = 44,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_0 = '0',  // digits and upper-case letters are their own characters
    VK_A = 'A',
    VK_LWIN = 91,
    VK_RWIN = 92,
    VK_APPS = 93,
    VK_F1 = 112,  // F1 .. F24 follow on
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
};

// Keys without a code of their own above (punctuation, letters of other alphabets, ...) are
// passed as this base plus a number the shell picks, one per key, so that none of them can be
// taken for a key the game acts on.
inline constexpr int kOtherKeyBase = 0x10000;

}  // namespace ui
