#pragma once

#include <memory>
#include <string>

#include "aboutt/aboutti.h"
#include "helpp/helppi.h"
#include "hosti/force.h"
#include "hosti/game_state.h"
#include "sotilas/sotakuva.h"
#include "ui/platform.h"

namespace hosti {

// One running program: the game state, its four windows and the machine it runs on. Every
// routine of the game works on one of these, so a test can start a fresh program in one call.
struct Game {
    explicit Game(ui::Platform& p) : platform(p) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ui::Platform& platform;
    std::string application_title;
    GameState gs;
    TForce Force;
    sotilas::Tsotakuva sotakuva;
    helpp::Thelppi helppi;
    aboutt::Taboutti aboutti;

    std::uint32_t Tick() { return platform.Tick(); }
    // The language in force is the check mark of the menu.
    bool English() const { return Force.English1.Checked; }
};

// The program's entry up to the message loop: the title, the main window with its create
// handler, the picture store, then the two small windows, hidden. The handlers of every element
// are bound to the game's routines.
std::unique_ptr<Game> CreateProgram(ui::Platform& platform);

// The main window's create handler.
void FormCreate(Game& g);

}  // namespace hosti
