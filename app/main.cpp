#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/open_windows.h"
#include "hosti/game.h"
#include "ui/qt/platform.h"
#include "ui/qt/shell.h"
#include "ui/qt/start.h"

namespace {

// What the manual page's synopsis says, for a user at a terminal.
constexpr const char* kUsage =
    "Usage: tassik [--help] [--version] [Qt-options]\n"
    "Steer a red ant against swarms of brown enemy ants.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Qt's standard options are read as well, such as -platform NAME, -display DISPLAY,\n"
    "-qwindowgeometry +X+Y and -style STYLE. The keys and menus: man tassik.\n";

// --help or --version among the arguments: its answer, and the game is not started.
bool Answered(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("tassik " TASSIK_VERSION);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (Answered(argc, argv)) return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    const std::unique_ptr<QApplication> app = ui::qt::OpenApplication(argc, argv, "tassik");
    // Links the running window to its desktop entry (and so to its icon) on Wayland desktops.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tassik.Tassik"));
    ui::qt::QtPlatform platform;
    // The game outlives the shell, which holds references to its windows.
    std::unique_ptr<hosti::Game> game;
    ui::qt::Shell shell(&platform);

    OpenWindows(shell, platform, game);
    // The message loop, which ends when the main window closes.
    return shell.Run();
}
