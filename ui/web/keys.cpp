#include "ui/web/keys.h"

#include <array>
#include <utility>

namespace ui::web {
namespace {

constexpr int kShift = 16;
constexpr int kControl = 17;

// Codes of the named keys, as the platform the game was made for numbered them.
constexpr std::array<std::pair<std::string_view, int>, 33> kNamed{{
    {"ShiftLeft", kShift},
    {"ShiftRight", kShift},
    {"ControlLeft", kControl},
    {"ControlRight", kControl},
    {"Space", 32},
    {"ArrowLeft", 37},
    {"ArrowUp", 38},
    {"ArrowRight", 39},
    {"ArrowDown", 40},
    {"Backspace", 8},
    {"Tab", 9},
    {"Enter", 13},
    {"NumpadEnter", 13},
    {"AltLeft", 18},
    {"AltRight", 18},
    {"Pause", 19},
    {"CapsLock", 20},
    {"Escape", 27},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"PrintScreen", 44},
    {"Insert", 45},
    {"Delete", 46},
    {"MetaLeft", 91},
    {"OSLeft", 91},
    {"MetaRight", 92},
    {"OSRight", 92},
    {"ContextMenu", 93},
    {"NumLock", 144},
    {"ScrollLock", 145},
    {"AltGraph", 18},
}};

}  // namespace

int VirtualKey(std::string_view code, std::string_view key) {
    for (const auto& [name, vk] : kNamed) {
        if (name == code) return vk;
    }
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return code[3];
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return code[5];
    if (code.size() >= 2 && code[0] == 'F' && code[1] >= '1' && code[1] <= '9') {
        int n = 0;
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') return 0x01000000;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 24) return 112 + n - 1;
    }
    // The rest by the character typed: keypad digits as digits, punctuation out of the way
    // of the named keys' codes ('%' would be Left).
    if (key.size() == 1) {
        const auto c = static_cast<unsigned char>(key[0]);
        if (c >= '0' && c <= '9') return c;
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if (c >= 'A' && c <= 'Z') return c;
        return 0x10000 + c;
    }
    return 0x01000000;  // a key the game has no code for, far above every code above
}

bool RepeatedByShell(int vk) {
    return vk == kShift || vk == kControl;
}

}  // namespace ui::web
