// The program as the player first meets it: the title screen, and the main window's catalogue.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field_table.h"
#include "program_fixture.h"
#include "sotilas/directions.h"

namespace {

using testing_support::ExpectFields;
using testing_support::FieldIs;
using testing_support::Program;

// Each row pairs a field's name, as a string, with its expected value, so the compiler cannot
// catch a row that goes stale when a field is renamed. For a reference the value is the name of
// the object referred to, which pins what the field is bound to.
TEST(TitleScreen, GameStateHoldsTheTitleValues) {
    Program p;
    std::vector<FieldIs> rows = {
        {"level", 0},
        {"game_on", false},
        {"enemies_total", 60},
        {"enemies_spawned", 0},
        {"health", 110},
        {"frame_budget", 40},
        {"enemy_base_mode", 3},
        {"enemy_mode", 0},
        {"beetle_frame", 1},
        {"kills", 0},
        {"cloud_step", 0},
        {"acid_dir", 11},
        {"mines_dropped", 0},
        {"in_hole", false},
        {"moving_forward", false},
        {"moving_backward", false},
        {"fire_held", false},
        {"acid_flying", false},
        {"bee_flying", false},
        {"player_step", 6},
        {"player_dir_index", 13},
        {"enemy_step", 5},
        {"enemy_fast_step", 6},
        {"acid_step", 20},
        {"enemy_reach", 5},
        {"extra_walls_on", false},
        {"fast_enemies", false},
        // References, by the name of what they refer to.
        {"Force", "Force"},
        {"sotakuva", "sotakuva"},
        {"helppi", "helppi"},
        {"aboutti", "aboutti"},
        {"enemy_target", "mies"},
        {"beetle_target", "koppis"},
        {"nest_target", "kolo"},
        {"player_field", "Force"},
        {"enemy_field", "Force"},
    };
    // All twelve slots start dead, the two spare ones included. A dead slot counts as free, so the
    // first ant to come out takes slot 1.
    for (int k = 1; k <= 12; ++k)
        rows.push_back({"enemy_dead[" + std::to_string(k) + "]", true});
    ExpectFields(p.g(), rows);
    EXPECT_EQ(p.g().application_title, "Tassik");
}

// Entry k of each table must be the stored sprite numbered k. The tables go by picture number, not
// by direction: an ant heading in direction 2, for instance, shows picture 12, and that conversion
// belongs to PictureOfDirection.
TEST(TitleScreen, PictureTablesReferToTheStoreWithNoOffset) {
    Program p;
    for (int k = 1; k <= 16; ++k) {
        // Appended, not "p" + std::to_string(k): GCC 12 -Wrestrict false alarm at -O3
        std::string player(1, 'p'), enemy(1, 's');
        player += std::to_string(k);
        enemy += std::to_string(k);
        // Addresses are compared, so a table holding copies of the sprites would fail even with
        // identical pictures.
        EXPECT_EQ(p.gs().player_pic[k], &p.g().sotakuva.Get(player));
        EXPECT_EQ(p.gs().enemy_pic[k], &p.g().sotakuva.Get(enemy));
    }
}

// The registries differ in length: the player has five walls, the enemies nine. Walls 6 to 9 are
// registered from the start although extra_walls_on is still false here. Enemies 11 and 12 are not
// among the ten ants checked.
TEST(TitleScreen, RegistriesHoldTheirSprites) {
    Program p;
    hosti::TForce& f = p.f();
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(p.gs().player_walls[k], &f.este[k]);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(p.gs().enemy_walls[k], &f.este[k]);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(p.gs().enemy_ants[k], &f.enemy[k]);
}

TEST(TitleScreen, OnlyTheNameAndTheTitlePictureShow) {
    Program p;
    hosti::TForce& f = p.f();
    EXPECT_EQ(f.color, ui::colors::Black);
    EXPECT_EQ(f.Caption, "Tassik");
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.ClientWidth, 512);
    EXPECT_EQ(f.ClientHeight, 384);

    // The sugar is never hidden: it is parked off the field at -200 instead.
    std::set<const ui::Element*> shown = {&f.nimi, &f.alkukuv, &f.kuva[4], &f.kuva[5], &f.sokeri};
    // The tiles have Visible set but carry no picture yet, as checked further down, and the same
    // goes for kuva4 and kuva5. They belong in this set even though the player sees nothing of
    // them.
    for (int k = 1; k <= 12; ++k)
        shown.insert(&f.ground[k]);
    // The comparison works both ways: an element showing that is not in the set fails, and so does
    // one in the set that is hidden. A new element that is visible at start-up must therefore be
    // added to the set.
    for (const ui::Element* e : f.elements) {
        EXPECT_EQ(e->Visible, shown.count(e) == 1) << e->Name;
    }
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(f.ground[k].picture, nullptr) << k;
    EXPECT_EQ(f.kuva[4].picture, nullptr);
    EXPECT_EQ(f.kuva[5].picture, nullptr);

    EXPECT_EQ(f.nimi.Caption, "TASSIK");
    EXPECT_EQ(f.nimi.font.color, ui::colors::Red);
    EXPECT_EQ(f.nimi.Left, 210);
    EXPECT_EQ(f.nimi.Top, 70);
    // In the design the picture lies at 624, 344, outside the 512 by 384 client area. Start-up
    // brings it to 48, 128, from where its 408 by 241 pixels reach to 456 and 369 and so fit the
    // window.
    EXPECT_EQ(f.alkukuv.Left, 48);
    EXPECT_EQ(f.alkukuv.Top, 128);
    EXPECT_EQ(f.alkukuv.Width, 408);
    EXPECT_EQ(f.alkukuv.Height, 241);
    EXPECT_EQ(f.alkukuv.picture->name, "alkukuv");
}

TEST(TitleScreen, HiddenElementsWaitAtTheirPlaces) {
    Program p;
    // These are values after start-up, and several differ from the design: Shape1 shrinks from 120
    // to 110, the same number as the starting health, and koppis moves from 648, 216 to 442, 434,
    // below the field's bottom edge at 384.
    std::vector<FieldIs> rows = {
        {"mies.Left", 268},
        {"mies.Top", 260},
        {"mies.Tag", 12},
        {"koppis.Left", 442},
        {"koppis.Top", 434},
        {"sokeri.Left", -200},
        {"voitetut.Caption", ""},
        {"peli_aika.Caption", ""},
        {"voitetut.Left", -200},
        {"peli_aika.Left", -200},
        {"ammutut.Caption", "0"},
        {"Shape1.Width", 110},
        {"arvo_nimi.Tag", 0},
        {"arvo_nimi.Caption", "recruit"},
        {"suom_arvo.Caption", "alokas"},
        {"engl_arvo.Caption", "recruit"},
        {"luoti.Tag", 12},
        {"kolo.Tag", 0},
        {"kolo2.Tag", 0},
        {"kolo3.Tag", 0},
        {"kolo4.Tag", 0},
    };
    // Enemies have Visible set in the design and stand near 700 there. After start-up they are
    // hidden and parked left of the field.
    for (int k = 1; k <= 12; ++k)
        rows.push_back({"enemy" + std::to_string(k) + ".Left", -100});
    ExpectFields(p.g(), rows);
}

TEST(TitleScreen, MenusStartInEnglishWithTheirDesignState) {
    Program p;
    ExpectFields(p.g(), {
                            {"GameSpeed1.Enabled", true},
                            {"GameSpeed1.Caption", "Number of Ants"},
                            {"HowtoPlay1.Caption", "How to Play"},
                            {"HowtoPlay1.shortcut", "F1"},
                            {"NewGame1.shortcut", "F2"},
                            {"normal1.Checked", true},
                            {"faster2.Checked", false},
                            {"fastest2.Checked", false},
                            {"ten_ants.Checked", true},
                            {"six_ants.Checked", false},
                            {"English1.Checked", true},
                            {"Finnish1.Checked", false},
                            {"level61.Enabled", false},
                            {"size1x.Checked", true},
                            {"gameover.Caption", "PRESS SPACEBAR to play again"},
                            {"loading1.Caption", "Loading..."},
                        });

    std::vector<std::string> bar;
    for (const ui::MenuItem* m : p.f().menu)
        bar.push_back(m->Caption);
    EXPECT_EQ(bar, (std::vector<std::string>{"Game", "Options", "Help"}));
    for (const ui::Timer* t : p.f().timers)
        EXPECT_FALSE(t->Enabled) << t->Name;
}

// enemy_mode is 0 until the first frame sets it to 8, the mode in which StepEnemy steers an ant to
// a hole and stops it there. The frame loop thus runs on the title screen too, without starting a
// game.
TEST(TitleScreen, FirstFrameSendsTheEnemiesHomeAndChangesNothingVisible) {
    Program p;
    p.Frame();
    EXPECT_EQ(p.gs().enemy_mode, 8);
    EXPECT_FALSE(p.gs().game_on);
    EXPECT_FALSE(p.f().mies.Visible);
}

TEST(TitleScreen, GameKeysDoNothing) {
    Program p;
    for (int key : {hosti::VK_SPACE, hosti::VK_LEFT, hosti::VK_UP, hosti::VK_RIGHT, hosti::VK_DOWN,
                    hosti::VK_CONTROL, hosti::VK_SHIFT}) {
        p.Press(key);
    }
    // Some effects of a key might only appear once the frame loop runs, so a few frames pass
    // before the state is compared with the title values.
    p.Frames(3);
    EXPECT_EQ(p.gs().level, 0);
    EXPECT_FALSE(p.gs().game_on);
    EXPECT_FALSE(p.gs().acid_flying);
    EXPECT_EQ(p.f().mies.Tag, 12);
    EXPECT_FALSE(p.f().sotilas_vasen.Enabled);
    EXPECT_FALSE(p.f().pullo[1].Visible);
}

// ---- the catalogue ---------------------------------------------------------------------------

TEST(Catalogue, EveryElementHasItsOwnName) {
    Program p;
    std::set<std::string> names;
    for (const ui::Element* e : p.f().elements) {
        EXPECT_FALSE(e->Name.empty());
        // insert reports false in second when the name is already there, so a duplicate is named
        // here. It would also leave the set short of the total below.
        EXPECT_TRUE(names.insert(e->Name).second) << "twice: " << e->Name;
    }
    // 12 tiles, 4 holes, 10 pictures, 10 boxes, mies, hahmo_death, 12 enemies, the drop,
    // 3 mines, 3 clouds, 3 markers, the beetle, the bee, the sugar, 70 markers, the status
    // display (8), 10 texts and the title picture.
    EXPECT_EQ(names.size(), 12u + 4 + 10 + 10 + 2 + 12 + 1 + 9 + 3 + 70 + 8 + 10 + 1);
}

// The order of f.elements decides what covers what, with later elements on top: mies lies under
// the enemies, and bee1 over everything. The irregular runs are spelled out because their order
// does not follow the numbers. A new element needs its place here and a share in the count of the
// test above.
TEST(Catalogue, DrawingOrderBottomToTop) {
    Program p;
    std::vector<std::string> expected = {
        "ground2", "ground5", "ground1", "ground3",  "ground4",    "ground6",
        "ground7", "ground8", "ground9", "ground10", "ground11",   "ground12",
        "kolo2",   "kolo4",   "kolo",    "kolo3",    "kuva1",      "este1",
        "kuva3",   "este3",   "kuva2",   "este2",    "hahmo_death"};
    for (int k = 6; k <= 10; ++k)
        expected.push_back("este" + std::to_string(k));
    for (int k = 4; k <= 10; ++k)
        expected.push_back("kuva" + std::to_string(k));
    for (const char* n : {"este4", "este5", "luoti", "pullo1", "toxic1", "toxic01", "pullo2",
                          "toxic2", "pullo3", "toxic3", "toxic02", "toxic03"}) {
        expected.push_back(n);
    }
    // Marker names have at least two digits: 7 gives ant07 and 12 gives ant12.
    auto two = [](int k) { return std::string(k < 10 ? "ant0" : "ant") + std::to_string(k); };
    for (int k = 1; k <= 60; ++k)
        expected.push_back(two(k));
    for (const char* n :
         {"nimi",     "etene",  "gameover",  "alkukuv", "sokeri",    "ammutut",  "Shape1",
          "kesto",    "Image1", "Image2",    "pullot",  "l_nimi",    "loading1", "peli_aika",
          "voitetut", "arvo",   "arvo_nimi", "ylennys", "suom_arvo", "engl_arvo"}) {
        expected.push_back(n);
    }
    // The last ten markers come after the texts, apart from the first sixty, so they are drawn
    // over them.
    for (int k = 61; k <= 70; ++k)
        expected.push_back(two(k));
    for (const char* n :
         {"koppis", "mies", "enemy2", "enemy4", "enemy8", "enemy7", "enemy6", "enemy5", "enemy3",
          "enemy1", "enemy12", "enemy11", "enemy10", "enemy9", "bee1"}) {
        expected.push_back(n);
    }
    std::vector<std::string> actual;
    for (const ui::Element* e : p.f().elements)
        actual.push_back(e->Name);
    // Comparing whole vectors checks the length as well, so an extra or a lost element fails even
    // if the rest is in order.
    EXPECT_EQ(actual, expected);
}

TEST(Catalogue, DesignValuesOfTheMainWindow) {
    // A fresh main window, before its create handler changes anything.
    hosti::TForce f;
    // A row points into f rather than copying the element, so f has to outlive the table.
    struct Row {
        const ui::Element* e;
        int left, top, width, height;
        bool visible;
    };
    const Row rows[] = {
        {&f.ground[1], 0, 0, 128, 128, true},      {&f.ground[5], 256, 0, 128, 128, true},
        {&f.ground[12], 384, 256, 128, 128, true}, {&f.kolo[1], 144, 216, 25, 25, false},
        {&f.kolo[4], 0, 232, 25, 25, false},       {&f.kuva[4], 136, 8, 113, 57, true},
        {&f.kuva[10], 312, 408, 20, 20, false},    {&f.este[5], 400, 168, 105, 81, false},
        {&f.este[9], 288, 392, 20, 20, false},     {&f.mies, 268, 260, 18, 18, false},
        {&f.enemy[1], 704, 256, 19, 19, true},     {&f.enemy[12], 680, 280, 19, 19, true},
        {&f.luoti, 552, 216, 3, 3, false},         {&f.pullo[3], 568, 224, 6, 6, false},
        {&f.toxic[2], 576, 216, 32, 32, false},    {&f.toxic0[3], 568, 208, 5, 5, false},
        {&f.koppis, 648, 216, 32, 32, false},      {&f.bee1, 176, 392, 29, 21, true},
        {&f.sokeri, 120, 392, 10, 9, true},        {&f.ant[1], 592, 8, 15, 15, false},
        {&f.ant[70], 640, 184, 15, 15, false},     {&f.kesto, 8, 376, 177, 4, false},
        {&f.Shape1, 8, 376, 120, 4, false},        {&f.etene, 392, 496, 243, 16, false},
        {&f.voitetut, 176, 72, 73, 25, true},      {&f.alkukuv, 624, 344, 408, 241, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.e->Left, r.left) << r.e->Name;
        EXPECT_EQ(r.e->Top, r.top) << r.e->Name;
        EXPECT_EQ(r.e->Width, r.width) << r.e->Name;
        EXPECT_EQ(r.e->Height, r.height) << r.e->Name;
        EXPECT_EQ(r.e->Visible, r.visible) << r.e->Name;
    }
    // Green is the design colour; on the title screen the same window is black, which shows that
    // this test looks at the state before start-up.
    EXPECT_EQ(f.color, ui::colors::Green);
    EXPECT_EQ(f.mies.Hint, "Ant Vekku");
    // Enemies 1 to 4 begin with a valid direction, 13, which is straight up. The others begin with
    // 0, outside the range 1 to 16, and that is the stray tag the steering tests follow.
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(f.enemy[k].Tag, k <= 4 ? 13 : 0) << k;
    EXPECT_TRUE(f.kolo[1].AutoSize);
    EXPECT_FALSE(f.kolo[2].AutoSize);
}

TEST(Catalogue, DeadAntMarkersShareFourPictures) {
    Program p;
    for (int k = 1; k <= 70; ++k) {
        // The groups are not quite contiguous: 43 fails both k <= 42 and k == 44 and so starts the
        // last group, while 44 goes back to the group of 31. Markers 17 and 18 are compared with
        // 19, a later member of their own group.
        int from = k <= 16 ? 1 : k <= 30 ? 19 : (k <= 42 || k == 44) ? 31 : 43;
        // Two missing pictures would compare equal on the next line, so a null has to stop the
        // test first.
        ASSERT_NE(p.f().ant[k].picture, nullptr) << k;
        EXPECT_EQ(p.f().ant[k].picture, p.f().ant[from].picture) << k;
    }
    // The loop would also pass if every marker had the same picture; this tells the first two
    // groups apart.
    EXPECT_NE(p.f().ant[1].picture, p.f().ant[19].picture);
}

TEST(Catalogue, AutoSizeFollowsOnlyNonEmptyPictures) {
    hosti::TForce f;
    f.kuva[4].CopyPicture(f.kuva[6]);  // kuva6 has no picture
    EXPECT_EQ(f.kuva[4].Width, 113);
    EXPECT_EQ(f.kuva[4].Height, 57);
    f.kuva[4].CopyPicture(f.alkukuv);
    EXPECT_EQ(f.kuva[4].Width, 408);
    f.mies.CopyPicture(f.alkukuv);  // no AutoSize: keeps its size, the picture is clipped
    EXPECT_EQ(f.mies.Width, 18);
    // Clearing, like copying an empty picture, leaves the size alone: the element keeps the 408 it
    // took from alkukuv instead of returning to 113.
    f.kuva[4].ClearPicture();
    EXPECT_EQ(f.kuva[4].picture, nullptr);
    EXPECT_EQ(f.kuva[4].Width, 408);
}

TEST(Catalogue, Enemy11And12AreNeverStepped) {
    Program p;
    // A game must be running, otherwise the ants might stand still for want of a game and the test
    // would prove nothing about the spare slots.
    p.Click(p.f().NewGame1);
    // Even with their flags cleared by hand, the frame loop never steps the two spare slots.
    p.PlaceEnemy(11, 100, 100);
    p.PlaceEnemy(12, 300, 100);
    // A normal step east is four pixels, so a slot that was stepped would have left its exact
    // starting place well within five frames.
    p.Frames(5);
    EXPECT_EQ(p.f().enemy[11].Left, 100);
    EXPECT_EQ(p.f().enemy[11].Top, 100);
    EXPECT_EQ(p.f().enemy[12].Left, 300);
    EXPECT_EQ(p.f().enemy[12].Top, 100);
}

}  // namespace
