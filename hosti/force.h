#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace hosti {

// The main window and every element it will ever have, at its design state. Numbered
// families are arrays indexed by their number, so `enemy[7]` is the sprite named "enemy7",
// `kolo[1]` is "kolo", `kolo[2]` "kolo2", `ant[5]` "ant05", `toxic[2]` the cloud "toxic2" and
// `toxic0[2]` the poison marker "toxic02". Index 0 of every family is unused.
struct TForce : ui::Window {
    TForce();

    // The caption the window, an element or a menu item of this name has at design time; null
    // when it has none.
    static const char* DesignCaption(std::string_view name);

    // Tags that carry something other than a direction.
    // The level's ground style 1..5, kept on the first tile.
    std::int32_t& GroundStyle() { return ground[1].Tag; }
    std::int32_t GroundStyle() const { return ground[1].Tag; }
    // The rank number 0..10, kept on the rank's caption.
    std::int32_t& RankNumber() { return arvo_nimi.Tag; }
    std::int32_t RankNumber() const { return arvo_nimi.Tag; }
    // 1 once hole h has had its turn in the holes' rotation, 0 while it waits for it.
    std::int32_t& HoleTurnTaken(int h) { return kolo[h].Tag; }
    std::int32_t HoleTurnTaken(int h) const { return kolo[h].Tag; }
    // Which cloud 1..3 the one cloud timer puffs up.
    std::int32_t& PuffingCloud() { return laajene.Tag; }
    std::int32_t PuffingCloud() const { return laajene.Tag; }

    // Ground tiles, 4 columns by 3 rows.
    std::array<ui::Sprite, 13> ground;
    // Nest holes "kolo", "kolo2", "kolo3", "kolo4".
    std::array<ui::Sprite, 5> kolo;
    // Scenery pictures and the invisible obstacle boxes over them.
    std::array<ui::Sprite, 11> kuva;
    std::array<ui::Sprite, 11> este;

    ui::Sprite mies;
    ui::Sprite hahmo_death;
    std::array<ui::Sprite, sotilas::kEnemyFamily + 1> enemy;

    ui::Sprite luoti;
    std::array<ui::Sprite, 4> pullo;   // the laid mines
    std::array<ui::Sprite, 4> toxic;   // the poison clouds
    std::array<ui::Sprite, 4> toxic0;  // the poison markers at the clouds' centres
    ui::Sprite koppis;
    ui::Sprite bee1;
    ui::Sprite sokeri;

    std::array<ui::Sprite, 71> ant;  // dead-ant markers ant01..ant70

    // Status display.
    ui::Sprite Image1;
    ui::Label ammutut;
    ui::Sprite Image2;
    ui::Label pullot;
    ui::Label arvo_nimi;
    ui::Bar Shape1;
    ui::Bar kesto;
    ui::Sprite arvo;

    // Texts of the playfield.
    ui::Label nimi;
    ui::Label l_nimi;
    ui::Label etene;
    ui::Label gameover;
    ui::Label loading1;
    ui::Label voitetut;
    ui::Label peli_aika;
    ui::Label ylennys;
    ui::Label suom_arvo;
    ui::Label engl_arvo;

    ui::Sprite alkukuv;

    ui::Timer sotilas_vasen;
    ui::Timer sotilas_oikea;
    ui::Timer laajene;
    ui::Timer kuoriain;

    // The sounds the game makes, one per effect; the shell decides what they sound like.
    struct Cues {
        ui::Cue acid;    // a drop spat
        ui::Cue mine;    // a mine laid
        ui::Cue cloud;   // a mine burst into a poison cloud
        ui::Cue kill;    // an enemy killed
        ui::Cue bite;    // the player bitten (every bitten frame; the mixer spaces them out)
        ui::Cue death;   // the player's death
        ui::Cue won;     // the level's last enemy killed
        ui::Cue sugar;   // the sugar eaten
        ui::Cue bee;     // the bee setting out
        ui::Cue tunnel;  // the player going down a hole
        ui::Cue beetle;  // a step of the beetle's walk
    } cue;

    // The menu bar `valikko`.
    ui::MenuItem File1, NewGame1, Playlevel1, Level11, Level21, Level31, Level41, Level51, level61,
        N1, ExitGame1;
    ui::MenuItem Options1, GameSpeed2, normal1, faster2, fastest2, GameSpeed1, six_ants, ten_ants,
        Languake1, English1, Finnish1;
    // Window Size: a desktop option of our own, whole-number zoom of the window, or the
    // whole screen.
    ui::MenuItem WindowSize1, size1x, size2x, size3x, sizeFull;
    // Sound: a check item of our own, on at every start; off, the cues are not played.
    ui::MenuItem Sound1;
    // Clear Colours: a check item of our own, off at every start; on, the player's ant, its
    // icon and the health bar take colours that every kind of colour vision tells apart.
    ui::MenuItem ClearColours1;
    ui::MenuItem Help1, HowtoPlay1, N2, About1;

    // What a touch screen offers in place of the keys: the direction pad, Acid and Mine, and
    // Space and New Game while a text asks for them.
    ui::Control walkForward, turnLeft, turnRight, walkBackward, acidButton, mineButton, spaceButton,
        newGameButton;
};

}  // namespace hosti
