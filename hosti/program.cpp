/*
 * Builds the whole game object and leaves it at the title screen, ready for the shell to run.
 * CreateProgram allocates the Game, has FormCreate tune the movement tables, register the
 * obstacles and set the opening state, then loads the picture window and binds the handlers. From
 * then on control enters through callbacks: idle time runs a frame, while keys, timers and menu
 * clicks call their own functions. All of them share the one Game by reference, so it must outlive
 * every callback.
 */
#include <array>

#include "hosti/colours.h"
#include "hosti/critters.h"
#include "hosti/frame.h"
#include "hosti/game.h"
#include "hosti/keys.h"
#include "hosti/languages.h"
#include "hosti/menus.h"
#include "hosti/mines.h"
#include "hosti/reset.h"
#include "sotilas/collisions.h"
#include "sotilas/directions.h"
#include "sotilas/steering.h"

namespace hosti {
namespace {

// Every element carries its handlers; the shell only calls them.
void BindHandlers(Game& g) {
    TForce& f = g.Force;
    f.OnKeyDown = [&g](int key) { FormKeyDown(g, key); };
    f.OnKeyUp = [&g](int key) { FormKeyUp(g, key); };

    // Binding starts no timer; Enabled decides that. The cloud timer, for instance, is switched on
    // by TriggerMines and switches itself off after its last picture.
    f.sotilas_vasen.OnTimer = [&g] { sotilas_vasenTimer(g); };
    f.sotilas_oikea.OnTimer = [&g] { sotilas_oikeaTimer(g); };
    f.laajene.OnTimer = [&g] { laajeneTimer(g); };
    f.kuoriain.OnTimer = [&g] { kuoriainTimer(g); };

    f.NewGame1.OnClick = [&g] { NewGame1Click(g); };
    f.Level11.OnClick = [&g] { Level11Click(g); };
    f.Level21.OnClick = [&g] { Level21Click(g); };
    f.Level31.OnClick = [&g] { Level31Click(g); };
    f.Level41.OnClick = [&g] { Level41Click(g); };
    f.Level51.OnClick = [&g] { Level51Click(g); };
    f.ExitGame1.OnClick = [&g] { ExitGame1Click(g); };
    f.normal1.OnClick = [&g] { normal1Click(g); };
    f.faster2.OnClick = [&g] { faster2Click(g); };
    f.fastest2.OnClick = [&g] { Fastest2Click(g); };
    f.six_ants.OnClick = [&g] { six_antsClick(g); };
    f.ten_ants.OnClick = [&g] { ten_antsClick(g); };
    f.English1.OnClick = [&g] { English1Click(g); };
    f.Finnish1.OnClick = [&g] { Finnish1Click(g); };
    f.size1x.OnClick = [&g] { WindowSizeClick(g, 1); };
    f.size2x.OnClick = [&g] { WindowSizeClick(g, 2); };
    f.size3x.OnClick = [&g] { WindowSizeClick(g, 3); };
    f.sizeFull.OnClick = [&g] { sizeFullClick(g); };
    f.Sound1.OnClick = [&g] { Sound1Click(g); };
    f.ClearColours1.OnClick = [&g] { ClearColours1Click(g); };
    f.HowtoPlay1.OnClick = [&g] { HowtoPlay1Click(g); };
    f.About1.OnClick = [&g] { About1Click(g); };

    g.helppi.Button1.OnClick = [&g] { helpp::Button1Click(g.helppi); };
    g.aboutti.Button1.OnClick = [&g] { aboutt::Button1Click(g.aboutti); };
}

}  // namespace

void FormCreate(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    f.Opaque = true;
    sotilas::SetEnemyTuning(gs, f.mies);
    // Lengths are truncated toward zero: entry 16, the step east, is cos(6.272) * 20 = 19.99,
    // stored as 19.
    sotilas::BuildAcidSteps(gs, gs.acid_dx, gs.acid_dy);
    // The order of the list is its meaning, so entries must not be swapped. Addresses are
    // registered, not positions: a level that moves an obstacle later changes what blocks the ants
    // without registering again.
    sotilas::SetEnemyWalls(
        gs, {&f.este[1],  &f.este[2],   &f.este[3],   &f.este[4],   &f.este[5],  &f.este[6],
             &f.este[7],  &f.este[8],   &f.este[9],   &f.este[10],  &f.enemy[1], &f.enemy[2],
             &f.enemy[3], &f.enemy[4],  &f.enemy[5],  &f.enemy[6],  &f.enemy[7], &f.enemy[8],
             &f.enemy[9], &f.enemy[10], &f.enemy[11], &f.enemy[12], &f.koppis,   &f.kolo[1]},
        f);
    sotilas::SetPlayerWalls(
        gs,
        {&f.este[1], &f.este[2], &f.este[3], &f.este[4], &f.este[5], &f.este[6], &f.este[7],
         &f.este[8], &f.este[9], &f.este[10], &f.enemy[1], &f.enemy[2], &f.enemy[3], &f.enemy[4]},
        f);

    // The dead-ant markers share four crumpled-ant pictures.
    for (int k = 2; k <= 16; ++k)
        f.ant[k].CopyPicture(f.ant[1]);
    // Pictures 1, 19, 31 and 43 are the sources, serving 1..16, 17..30, 31..42 with 44, and 43
    // with 45..70. The loops step round 19 and 43 for that reason.
    for (int k : {17, 18})
        f.ant[k].CopyPicture(f.ant[19]);
    for (int k = 20; k <= 30; ++k)
        f.ant[k].CopyPicture(f.ant[19]);
    for (int k = 32; k <= 42; ++k)
        f.ant[k].CopyPicture(f.ant[31]);
    f.ant[44].CopyPicture(f.ant[31]);
    for (int k = 45; k <= 70; ++k)
        f.ant[k].CopyPicture(f.ant[43]);

    ResetLevel(g);
    // ResetLevel leaves a level's neutral state; the title screen takes back what it must not
    // show.
    gs.health = 110;
    gs.beetle_frame = 1;
    gs.enemy_mode = sotilas::kUseBaseMode;
    gs.kills = 0;
    // Set again because ResetLevel sized the bar from the health before it became 110.
    f.Shape1.Width = gs.health;
    f.ammutut.Caption.assign(1, '0');  // not = "0": GCC 12 -Wrestrict false alarm at -O3
    // ResetLevel switched the game on; off, PoisonMarkerStep kills nothing behind the title.
    gs.game_on = false;
    f.color = ui::colors::Black;
    gs.in_hole = false;
    f.nimi.Visible = true;
    f.nimi.Left = 210;
    f.nimi.Top = 70;
    f.alkukuv.Visible = true;
    f.alkukuv.Left = 48;
    f.alkukuv.Top = 128;
    for (ui::Element* e : std::array<ui::Element*, 6>{&f.Image1, &f.Image2, &f.kesto, &f.Shape1,
                                                      &f.ammutut, &f.pullot}) {
        e->Visible = false;
    }
    gs.moving_forward = false;
    gs.moving_backward = false;
    f.OnIdle = [&g](bool& done) { RunFrame(g, done); };
    f.RankNumber() = 0;
    gs.frame_budget = kNormalBudget;
    // Speed can be picked here; starting a level disables the menu again.
    f.GameSpeed1.Enabled = true;
    gs.bee_flying = false;
    f.sokeri.Left = -200;
    f.bee1.Visible = false;
    f.arvo.Visible = false;
    f.arvo_nimi.Visible = false;
    f.mies.Visible = false;
}

std::unique_ptr<Game> CreateProgram(ui::Platform& platform) {
    // The heap keeps the Game at one address when the pointer is handed on, which the captured
    // references and the pointers stored in gs rely on.
    auto g = std::make_unique<Game>(platform);
    g->application_title = "Tassik";
    g->gs.Force = &g->Force;
    FormCreate(*g);
    g->gs.sotakuva = &g->sotakuva;
    // Can follow FormCreate, since that copies only between the form's own sprites;
    // ApplyLevelPictures needs these pictures once a level starts.
    g->sotakuva.FormCreate(g->gs);
    g->gs.helppi = &g->helppi;
    g->helppi.Visible = false;
    g->gs.aboutti = &g->aboutti;
    g->aboutti.Visible = false;
    BindHandlers(*g);
    return g;
}

}  // namespace hosti
