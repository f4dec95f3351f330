// The program's entry on Windows: the game's windows handed to the Win32 shell, then its
// message loop until the main window closes.

#include <windows.h>

#include <memory>

#include "app/open_windows.h"
#include "hosti/game.h"
#include "ui/win32/platform.h"
#include "ui/win32/shell.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ui::win32::WinPlatform platform;
    // The game outlives the shell, which holds references to its windows.
    std::unique_ptr<hosti::Game> game;
    ui::win32::Shell shell(&platform);

    OpenWindows(shell, platform, game);
    return shell.Run();
}
