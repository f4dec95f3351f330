// Posts key messages to the running game's main window, as the keyboard driver would post
// them, and reads the window's client size: for the smoke test, which needs held Shift and
// Ctrl to repeat, and neither wine nor SendInput repeats a modifier.
//
//   tassik_win_post.exe down VK | repeat VK | up VK | wait MS | client ...
//
// "repeat" is a key-down with bit 30 set (the key was already down). "client" prints the
// main window's client width and height.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    HWND game = nullptr;
    for (int tries = 0; tries < 100 && game == nullptr; ++tries) {
        game = FindWindowW(L"TassikMain", nullptr);
        if (game == nullptr) Sleep(50);
    }
    if (game == nullptr) {
        std::fprintf(stderr, "no game window\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const char* what = argv[i];
        if (std::strcmp(what, "client") == 0) {
            RECT r;
            GetClientRect(game, &r);
            std::printf("%ld %ld\n", r.right - r.left, r.bottom - r.top);
            std::fflush(stdout);
            continue;
        }
        if (i + 1 >= argc) return 1;
        const int n = std::atoi(argv[++i]);
        if (std::strcmp(what, "wait") == 0) {
            Sleep(static_cast<DWORD>(n));
            continue;
        }
        const auto vk = static_cast<UINT>(n);
        LPARAM flags = 1 | static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC) << 16);
        UINT msg = WM_KEYDOWN;
        if (std::strcmp(what, "repeat") == 0) {
            flags |= LPARAM{1} << 30;
        } else if (std::strcmp(what, "up") == 0) {
            msg = WM_KEYUP;
            flags |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
        } else if (std::strcmp(what, "down") != 0) {
            return 1;
        }
        PostMessageW(game, msg, vk, flags);
    }
    return 0;
}
