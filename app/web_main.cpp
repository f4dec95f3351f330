#include <memory>

#include "app/open_windows.h"
#include "hosti/game.h"
#include "ui/web/platform.h"
#include "ui/web/shell.h"

namespace {

// They live as long as the page: main returns at once and the page's event loop runs on.
ui::web::WebPlatform platform;
std::unique_ptr<hosti::Game> game;
std::unique_ptr<ui::web::Shell> shell;

}  // namespace

int main() {
    shell = std::make_unique<ui::web::Shell>(platform);
    OpenWindows(*shell, platform, game);
    shell->Run();
    return 0;
}
