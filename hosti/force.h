#pragma once

#include <array>

#include "ui/element.h"

namespace hosti {

// The main window and every element it will ever have, at its design state. Numbered
// families are arrays indexed by their number, so `enemy[7]` is the sprite named "enemy7",
// `kolo[1]` is "kolo", `kolo[2]` "kolo2", `ant[5]` "ant05", `toxic[2]` the cloud "toxic2" and
// `toxic0[2]` the poison marker "toxic02". Index 0 of every family is unused.
struct TForce : ui::Window {
    TForce();

    // Ground tiles, 4 columns by 3 rows.
    std::array<ui::Sprite, 13> ground;
    // Nest holes "kolo", "kolo2", "kolo3", "kolo4".
    std::array<ui::Sprite, 5> kolo;
    // Scenery pictures and the invisible obstacle boxes over them.
    std::array<ui::Sprite, 11> kuva;
    std::array<ui::Sprite, 11> este;

    ui::Sprite mies;
    ui::Sprite hahmo_death;
    std::array<ui::Sprite, 13> enemy;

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

    // The menu bar `valikko`.
    ui::MenuItem File1, NewGame1, Playlevel1, Level11, Level21, Level31, Level41, Level51, level61,
        N1, ExitGame1;
    ui::MenuItem Options1, GameSpeed2, normal1, faster2, fastest2, GameSpeed1, six_ants, ten_ants,
        Languake1, English1, Finnish1;
    // Window Size: a desktop option of our own, whole-number zoom of the window.
    ui::MenuItem WindowSize1, size1x, size2x, size3x;
    ui::MenuItem Help1, HowtoPlay1, N2, About1;
};

}  // namespace hosti
