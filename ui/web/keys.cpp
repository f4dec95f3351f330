#include "ui/web/keys.h"

#include <array>
#include <utility>

#include "ui/vkeys.h"

namespace ui::web {
namespace {

// The named keys by their place on the keyboard (KeyboardEvent.code).
constexpr std::array<std::pair<std::string_view, int>, 33> kNamed{{
    {"ShiftLeft", VK_SHIFT},
    {"ShiftRight", VK_SHIFT},
    {"ControlLeft", VK_CONTROL},
    {"ControlRight", VK_CONTROL},
    {"Space", VK_SPACE},
    {"ArrowLeft", VK_LEFT},
    {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT},
    {"ArrowDown", VK_DOWN},
    {"Backspace", VK_BACK},
    {"Tab", VK_TAB},
    {"Enter", VK_RETURN},
    {"NumpadEnter", VK_RETURN},
    {"AltLeft", VK_MENU},
    {"AltRight", VK_MENU},
    {"AltGraph", VK_MENU},
    {"Pause", VK_PAUSE},
    {"CapsLock", VK_CAPITAL},
    {"Escape", VK_ESCAPE},
    {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT},
    {"End", VK_END},
    {"Home", VK_HOME},
    {"PrintScreen", VK_SNAPSHOT},
    {"Insert", VK_INSERT},
    {"Delete", VK_DELETE},
    {"MetaLeft", VK_LWIN},
    {"OSLeft", VK_LWIN},
    {"MetaRight", VK_RWIN},
    {"OSRight", VK_RWIN},
    {"ContextMenu", VK_APPS},
    {"NumLock", VK_NUMLOCK},
    {"ScrollLock", VK_SCROLL},
}};

// A key the game has no code for and whose character is unknown (a media key, ...).
constexpr int kUnknownKey = kOtherKeyBase + 0x10000;

}  // namespace

int VirtualKey(std::string_view code, std::string_view key) {
    for (const auto& [name, vk] : kNamed) {
        if (name == code) return vk;
    }
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return VK_A + (code[3] - 'A');
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return VK_0 + (code[5] - '0');
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = 0;
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') return kUnknownKey;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 24) return VK_F1 + n - 1;
        return kUnknownKey;
    }
    // The rest by the character typed: keypad digits as digits, letters of a layout whose
    // codes differ as letters, punctuation above every named key ('%' would be Left).
    if (key.size() == 1) {
        const auto c = static_cast<unsigned char>(key[0]);
        if (c >= '0' && c <= '9') return VK_0 + (c - '0');
        if (c >= 'a' && c <= 'z') return VK_A + (c - 'a');
        if (c >= 'A' && c <= 'Z') return VK_A + (c - 'A');
        return kOtherKeyBase + c;
    }
    return kUnknownKey;
}

bool RepeatedByShell(int vk) {
    return vk == VK_SHIFT || vk == VK_CONTROL;
}

}  // namespace ui::web
