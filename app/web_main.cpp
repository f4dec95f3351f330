#include <memory>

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
    // The program's entry in order, as on the desktop: its title, the main window, the picture
    // store and the two small windows (hidden), all made by the game in one call.
    game = hosti::CreateProgram(platform);
    shell->SetApplicationTitle(game->application_title);
    shell->AddMainWindow(game->Force);
    shell->AddWindow(game->helppi);
    shell->AddWindow(game->aboutti);
    shell->Run();
    return 0;
}
