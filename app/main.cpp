#include <QApplication>
#include <memory>

#include "hosti/game.h"
#include "ui/qt/platform.h"
#include "ui/qt/shell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Links the running window to its desktop entry (and so to its icon) on Wayland desktops.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tassik.Tassik"));
    ui::qt::QtPlatform platform;
    // The game outlives the shell, which holds references to its windows.
    std::unique_ptr<hosti::Game> game;
    ui::qt::Shell shell(&platform);

    // The program's entry in order: its title, the main window, the picture store and the two
    // small windows (hidden), all made by the game in one call; then the message loop, which
    // ends when the main window closes.
    game = hosti::CreateProgram(platform);
    shell.SetApplicationTitle(game->application_title);
    shell.AddMainWindow(game->Force);
    shell.AddWindow(game->helppi);
    shell.AddWindow(game->aboutti);
    return shell.Run();
}
