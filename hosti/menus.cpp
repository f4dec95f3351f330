#include "hosti/menus.h"

#include "hosti/frame.h"
#include "hosti/levels.h"
#include "sotilas/steering.h"

namespace hosti {
namespace {

// Select Level keeps health and rank: a level chosen this way starts with what the last game
// left.
void SelectLevel(Game& g, int level) {
    g.Force.GameSpeed1.Enabled = false;
    g.gs.enemy_base_mode = sotilas::kChasePlayer;
    g.gs.level = static_cast<std::uint8_t>(level);
    StartLevel(g, level);
}

void SetGameSpeed(Game& g, ui::MenuItem& checked, std::int32_t budget) {
    TForce& f = g.Force;
    f.normal1.Checked = &checked == &f.normal1;
    f.faster2.Checked = &checked == &f.faster2;
    f.fastest2.Checked = &checked == &f.fastest2;
    g.gs.frame_budget = budget;
}

}  // namespace

// A new game starts over as a recruit with less health than start-up gives.
void NewGame1Click(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    f.GameSpeed1.Enabled = false;
    f.arvo_nimi.Caption = "recruit";
    gs.health = 90;
    f.suom_arvo.Caption = "alokas";
    f.engl_arvo.Caption = "recruit";
    f.RankNumber() = 0;
    gs.enemy_base_mode = sotilas::kChasePlayer;
    gs.level = 1;
    StartLevel1(g);
}

void Level11Click(Game& g) {
    SelectLevel(g, 1);
}
void Level21Click(Game& g) {
    SelectLevel(g, 2);
}
void Level31Click(Game& g) {
    SelectLevel(g, 3);
}
void Level41Click(Game& g) {
    SelectLevel(g, 4);
}
void Level51Click(Game& g) {
    SelectLevel(g, 5);
}

void ExitGame1Click(Game& g) {
    g.Force.Close();
}

// The check marks only mirror the frame budget, which the next frame reads.
void normal1Click(Game& g) {
    SetGameSpeed(g, g.Force.normal1, kNormalBudget);
}
void faster2Click(Game& g) {
    SetGameSpeed(g, g.Force.faster2, kFasterBudget);
}
void Fastest2Click(Game& g) {
    SetGameSpeed(g, g.Force.fastest2, kFastestBudget);
}

// The check marks are the option's only store; the frame loop, the holes and the bites read
// them.
void six_antsClick(Game& g) {
    g.Force.six_ants.Checked = true;
    g.Force.ten_ants.Checked = false;
}
void ten_antsClick(Game& g) {
    g.Force.ten_ants.Checked = true;
    g.Force.six_ants.Checked = false;
}

void HowtoPlay1Click(Game& g) {
    g.helppi.Show();
}
void About1Click(Game& g) {
    g.aboutti.Show();
}

namespace {

// One check mark for the four sizes: the window's zoom, or the whole screen.
void CheckWindowSize(TForce& f) {
    f.size1x.Checked = !f.fullScreen && f.scale == 1;
    f.size2x.Checked = !f.fullScreen && f.scale == 2;
    f.size3x.Checked = !f.fullScreen && f.scale == 3;
    f.sizeFull.Checked = f.fullScreen;
}

}  // namespace

// A zoom of the whole client area for today's screens; the play does not see it.
void WindowSizeClick(Game& g, int scale) {
    TForce& f = g.Force;
    if (scale < 1 || scale > 3) return;
    f.scale = scale;
    f.fullScreen = false;
    CheckWindowSize(f);
}

// The zoom stays as it was while the screen is filled, so leaving comes back to it.
void sizeFullClick(Game& g) {
    TForce& f = g.Force;
    f.fullScreen = !f.fullScreen;
    CheckWindowSize(f);
}

// The check mark mirrors the window's own switch, which the cues read.
void Sound1Click(Game& g) {
    TForce& f = g.Force;
    f.sound = !f.sound;
    f.Sound1.Checked = f.sound;
}

}  // namespace hosti
