#pragma once

#include <memory>

#include "hosti/game.h"
#include "ui/platform.h"

// The program's entry in order, the same on every shell: the game made in one call (its
// title, the main window, the picture store and the two small windows, hidden), then its
// windows handed to the shell, the main window first. The game outlives the shell, which
// holds references to its windows: `game` belongs to the caller, made before the shell goes.
template <typename Shell>
void OpenWindows(Shell& shell, ui::Platform& platform, std::unique_ptr<hosti::Game>& game) {
    game = hosti::CreateProgram(platform);
    shell.SetApplicationTitle(game->application_title);
    shell.AddMainWindow(game->Force);
    shell.AddWindow(game->helppi);
    shell.AddWindow(game->aboutti);
}
