#include "hosti/force.h"

#include <cstdio>
#include <string>

#include "sotilas/directions.h"
#include "sotilas/pictures.h"

namespace hosti {
namespace {

using ui::Align;
using ui::Font;
namespace colors = ui::colors;

using ui::Place;

void Picture(ui::Sprite& s, const char* picture) {
    s.SetPicture(sotilas::FindPicture(picture));
}

Font SystemFont(ui::Color color) {
    return Font{Font::Face::System, 13, color, false};
}
Font ArialBold(int pixels) {
    return Font{Font::Face::Arial, static_cast<std::int16_t>(pixels), colors::White, true};
}

void Text(ui::Label& l, const char* caption, Font font, Align align = Align::Left,
          bool autoSize = true) {
    l.Caption = caption;
    l.font = font;
    l.alignment = align;
    l.AutoSize = autoSize;
}

void Item(ui::MenuItem& m, const char* name, const char* caption,
          std::initializer_list<ui::MenuItem*> items = {}) {
    m.Name = name;
    m.Caption = caption;
    m.items.assign(items.begin(), items.end());
    for (ui::MenuItem* child : m.items)
        child->parent = &m;
}

void Separator(ui::MenuItem& m, const char* name) {
    m.Name = name;
    m.separator = true;
}

void Timer(ui::Timer& t, const char* name, int interval) {
    t.Name = name;
    t.Interval = interval;
    t.Enabled = false;
}

std::string Numbered(const char* family, int k, bool twoDigits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, twoDigits ? "%s%02d" : "%s%d", family, k);
    return buf;
}

}  // namespace

TForce::TForce() {
    Name = "Force";
    Caption = "Tassik";
    ScreenLeft = 203;
    ScreenTop = 109;
    ClientWidth = 512;
    ClientHeight = 384;
    color = colors::Green;
    Visible = true;

    // Ground tiles: four columns by three rows.
    static constexpr int kTile[13][2] = {{0, 0},     {0, 0},     {128, 0},  {0, 128},   {128, 128},
                                         {256, 0},   {256, 128}, {384, 0},  {384, 128}, {0, 256},
                                         {128, 256}, {256, 256}, {384, 256}};
    for (int k = 1; k <= 12; ++k) {
        ground[k].Name = Numbered("ground", k, false);
        ground[k].SetBounds(kTile[k][0], kTile[k][1], 128, 128);
    }

    Place(kolo[1], "kolo", 144, 216, 25, 25, false);
    kolo[1].AutoSize = true;
    Place(kolo[2], "kolo2", 344, 216, 25, 25, false);
    Place(kolo[3], "kolo3", 416, 272, 25, 25, false);
    Place(kolo[4], "kolo4", 0, 232, 25, 25, false);

    Place(kuva[1], "kuva1", 448, 136, 57, 113, false);
    Place(kuva[2], "kuva2", 52, 60, 32, 32, false);
    Place(kuva[3], "kuva3", 436, 312, 64, 64, false);
    Place(kuva[4], "kuva4", 136, 8, 113, 57, true);
    Place(kuva[5], "kuva5", 392, 96, 96, 96, true);
    Place(kuva[6], "kuva6", 392, 264, 105, 105, false);
    for (int k = 7; k <= 10; ++k) {
        kuva[k].Name = Numbered("kuva", k, false);
        kuva[k].SetBounds(240 + 24 * (k - 7), 408, 20, 20);
        kuva[k].Visible = false;
    }
    for (int k = 1; k <= 10; ++k)
        kuva[k].AutoSize = true;

    Place(este[1], "este1", 368, 96, 25, 49, false);
    Place(este[2], "este2", 56, 64, 25, 25, false);
    Place(este[3], "este3", 456, 324, 41, 53, false);
    Place(este[4], "este4", 456, 136, 57, 113, false);
    Place(este[5], "este5", 400, 168, 105, 81, false);
    for (int k = 6; k <= 10; ++k) {
        este[k].Name = Numbered("este", k, false);
        este[k].SetBounds(216 + 24 * (k - 6), 392, 20, 20);
        este[k].Visible = false;
    }

    Place(mies, "mies", 268, 260, 18, 18, false);
    mies.Tag = sotilas::kNorth;
    mies.Hint = "Ant Vekku";
    Picture(mies, "p1");
    Place(hahmo_death, "hahmo_death", 568, 120, 19, 19, false);
    Picture(hahmo_death, "hahmo_death");

    static constexpr int kEnemy[13][2] = {
        {0, 0},     {704, 256}, {704, 280}, {676, 256}, {576, 280}, {648, 256}, {576, 256},
        {600, 256}, {624, 256}, {600, 280}, {624, 280}, {648, 280}, {680, 280}};
    for (int k = 1; k <= 12; ++k) {
        enemy[k].Name = Numbered("enemy", k, false);
        enemy[k].SetBounds(kEnemy[k][0], kEnemy[k][1], 19, 19);
        enemy[k].Tag = k <= 4 ? sotilas::kNorth : 0;
        Picture(enemy[k], "s1");
    }

    Place(luoti, "luoti", 552, 216, 3, 3, false);
    Picture(luoti, "luoti");
    static constexpr int kMine[4] = {0, 552, 560, 568};
    static constexpr int kCloud[4][2] = {{0, 0}, {544, 232}, {576, 216}, {608, 216}};
    static constexpr int kMarker[4][2] = {{0, 0}, {552, 192}, {552, 208}, {568, 208}};
    for (int k = 1; k <= 3; ++k) {
        pullo[k].Name = Numbered("pullo", k, false);
        pullo[k].SetBounds(kMine[k], 224, 6, 6);
        pullo[k].Visible = false;
        Picture(pullo[k], "pullo1");
        toxic[k].Name = Numbered("toxic", k, false);
        toxic[k].SetBounds(kCloud[k][0], kCloud[k][1], 32, 32);
        toxic[k].Visible = false;
        Picture(toxic[k], "tox1");
        toxic0[k].Name = Numbered("toxic", k, true);
        toxic0[k].SetBounds(kMarker[k][0], kMarker[k][1], 5, 5);
        toxic0[k].Visible = false;
    }
    Place(koppis, "koppis", 648, 216, 32, 32, false);
    koppis.AutoSize = true;
    Picture(koppis, "koppis");
    Place(bee1, "bee1", 176, 392, 29, 21, true);
    Picture(bee1, "bee1");
    Place(sokeri, "sokeri", 120, 392, 10, 9, true);

    for (int k = 1; k <= 70; ++k) {
        ant[k].Name = Numbered("ant", k, true);
        ant[k].SetBounds(592 + 16 * ((k - 1) % 6), 8 + 16 * ((k - 1) / 6), 15, 15);
        ant[k].Visible = false;
    }
    Picture(ant[1], "ant01");
    Picture(ant[19], "ant19");
    Picture(ant[31], "ant31");
    Picture(ant[43], "ant43");

    Place(Image1, "Image1", 8, 352, 25, 25, false);
    Picture(Image1, "Image1");
    Place(ammutut, "ammutut", 32, 360, 20, 16, false);
    Text(ammutut, "x 0", SystemFont(colors::White));
    Place(Image2, "Image2", 64, 352, 11, 24, false);
    Picture(Image2, "Image2");
    Place(pullot, "pullot", 80, 360, 20, 16, false);
    Text(pullot, "x 0", SystemFont(colors::White));
    Place(arvo_nimi, "arvo_nimi", 112, 360, 47, 18, false);
    Text(arvo_nimi, "recruit", Font{Font::Face::Arial, 15, colors::White, true});
    Place(Shape1, "Shape1", 8, 376, 120, 4, false);
    Shape1.fill = colors::Maroon;
    Place(kesto, "kesto", 8, 376, 177, 4, false);
    kesto.fill = colors::Red;
    kesto.outlined = true;
    kesto.outline = colors::Maroon;
    Place(arvo, "arvo", 472, 344, 32, 32, false);

    Place(nimi, "nimi", 440, 416, 59, 16);
    Text(nimi, "TASSIK", SystemFont(colors::Red));
    Place(l_nimi, "l_nimi", 440, 432, 53, 16, false);
    Text(l_nimi, "The End", SystemFont(colors::Red));
    Place(etene, "etene", 392, 496, 243, 16, false);
    Text(etene, "PRESS SPACEBAR to enter next level", SystemFont(colors::White), Align::Center,
         false);
    Place(gameover, "gameover", 392, 472, 210, 16, false);
    Text(gameover, "PRESS SPACEBAR to play again", SystemFont(colors::White), Align::Center, false);
    Place(loading1, "loading1", 352, 392, 64, 16, false);
    Text(loading1, "Loading...", SystemFont(colors::Red));
    Place(voitetut, "voitetut", 176, 72, 73, 25);
    Text(voitetut, "voitetut", ArialBold(17), Align::Center, false);
    Place(peli_aika, "peli_aika", 176, 96, 81, 25);
    Text(peli_aika, "peli_aika", ArialBold(17), Align::Center, false);
    Place(ylennys, "ylennys", 184, 120, 60, 19, false);
    Text(ylennys, "ylennys", ArialBold(17), Align::Center, false);
    Place(suom_arvo, "suom_arvo", 440, 448, 43, 16, false);
    Text(suom_arvo, "alokas", SystemFont(colors::Black));
    Place(engl_arvo, "engl_arvo", 360, 448, 41, 16, false);
    Text(engl_arvo, "recruit", SystemFont(colors::Black));

    Place(alkukuv, "alkukuv", 624, 344, 408, 241);
    alkukuv.AutoSize = true;
    Picture(alkukuv, "alkukuv");

    Timer(sotilas_vasen, "sotilas_vasen", 100);
    Timer(sotilas_oikea, "sotilas_oikea", 100);
    Timer(laajene, "laajene", 10);
    Timer(kuoriain, "kuoriain", 100);
    timers = {&sotilas_vasen, &sotilas_oikea, &laajene, &kuoriain};

    Item(NewGame1, "NewGame1", "New Game");
    NewGame1.shortcut = "F2";
    Item(Level11, "Level11", "Level 1");
    Item(Level21, "Level21", "Level 2");
    Item(Level31, "Level31", "Level 3");
    Item(Level41, "Level41", "Level 4");
    Item(Level51, "Level51", "Level 5");
    Item(level61, "level61", "Level 6");
    level61.Enabled = false;
    Item(Playlevel1, "Playlevel1", "Select Level",
         {&Level11, &Level21, &Level31, &Level41, &Level51, &level61});
    Separator(N1, "N1");
    Item(ExitGame1, "ExitGame1", "Exit Game");
    Item(File1, "File1", "Game", {&NewGame1, &Playlevel1, &N1, &ExitGame1});

    Item(normal1, "normal1", "Normal");
    normal1.Checked = true;
    Item(faster2, "faster2", "Faster");
    Item(fastest2, "fastest2", "The Fastest");
    Item(GameSpeed2, "GameSpeed2", "Game Speed", {&normal1, &faster2, &fastest2});
    Item(six_ants, "six_ants", "6");
    Item(ten_ants, "ten_ants", "10");
    ten_ants.Checked = true;
    Item(GameSpeed1, "GameSpeed1", "Number of Ants", {&six_ants, &ten_ants});
    Item(English1, "English1", "English");
    English1.Checked = true;
    Item(Finnish1, "Finnish1", "Finnish");
    Item(Languake1, "Languake1", "Language", {&English1, &Finnish1});
    Item(size1x, "size1x", "1x");
    size1x.Checked = true;
    Item(size2x, "size2x", "2x");
    Item(size3x, "size3x", "3x");
    Item(WindowSize1, "WindowSize1", "Window Size", {&size1x, &size2x, &size3x});
    Item(Options1, "Options1", "Options", {&GameSpeed2, &GameSpeed1, &Languake1, &WindowSize1});

    Item(HowtoPlay1, "HowtoPlay1", "How to Play");
    HowtoPlay1.shortcut = "F1";
    Separator(N2, "N2");
    Item(About1, "About1", "About...");
    Item(Help1, "Help1", "Help", {&HowtoPlay1, &N2, &About1});
    menu = {&File1, &Options1, &Help1};

    // Drawing order, bottom to top: the dead-ant markers lie over the clouds, the title picture
    // under the status display, and the ants, the beetle and the bee over every text.
    auto add = [this](ui::Element& e) { elements.push_back(&e); };
    for (int k : {2, 5, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12})
        add(ground[k]);
    for (int k : {2, 4, 1, 3})
        add(kolo[k]);
    add(kuva[1]);
    add(este[1]);
    add(kuva[3]);
    add(este[3]);
    add(kuva[2]);
    add(este[2]);
    add(hahmo_death);
    for (int k = 6; k <= 10; ++k)
        add(este[k]);
    for (int k = 4; k <= 10; ++k)
        add(kuva[k]);
    add(este[4]);
    add(este[5]);
    add(luoti);
    add(pullo[1]);
    add(toxic[1]);
    add(toxic0[1]);
    add(pullo[2]);
    add(toxic[2]);
    add(pullo[3]);
    add(toxic[3]);
    add(toxic0[2]);
    add(toxic0[3]);
    for (int k = 1; k <= 60; ++k)
        add(ant[k]);
    add(nimi);
    add(etene);
    add(gameover);
    add(alkukuv);
    add(sokeri);
    add(ammutut);
    add(Shape1);
    add(kesto);
    add(Image1);
    add(Image2);
    add(pullot);
    add(l_nimi);
    add(loading1);
    add(peli_aika);
    add(voitetut);
    add(arvo);
    add(arvo_nimi);
    add(ylennys);
    add(suom_arvo);
    add(engl_arvo);
    for (int k = 61; k <= 70; ++k)
        add(ant[k]);
    add(koppis);
    add(mies);
    for (int k : {2, 4, 8, 7, 6, 5, 3, 1, 12, 11, 10, 9})
        add(enemy[k]);
    add(bee1);
}

}  // namespace hosti
