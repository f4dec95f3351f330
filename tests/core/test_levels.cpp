// The five level layouts and the closing screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_table.h"
#include "hosti/levels.h"
#include "hosti/menus.h"
#include "program_fixture.h"
#include "state_snapshot.h"

namespace {

using testing_support::ExpectFields;
using testing_support::FieldIs;
using testing_support::PictureName;
using testing_support::Program;
using testing_support::Snapshot;

// Only the top left corner is listed, because each hole must be 25 by 25. A value-initialised Hole
// has a null picture, which is harmless only in slot 0, since the checks read slots 1 to 4.
struct Hole {
    int left, top;
    const char* picture;  // "-": no picture, the tile beneath shows
};

// One number n ties two sprites together: kuva[n] carries the picture and este[n] the box. Each
// has its own rectangle, and both are checked as written here.
struct Obstacle {
    int n;
    const char* picture;  // null: a box with no picture
    int left, top, width, height;
    // The box is not derived from the picture. In level 1, kivi5 stands at 164, 40 and its box at
    // 168, 48, so 4 to the right and 8 down; in level 3, kyna and its box share one corner and the
    // box is a pixel taller, 145 against 144.
    int box_left, box_top, box_width, box_height;
};

// The rows in Levels() fill these fields by position, so a field added or moved here has to be
// added or moved in the five rows as well. Neighbouring ints that trade places would still
// compile.
struct Level {
    int number;
    void (*build)(hosti::Game&);
    ui::Color window_color;
    int ground_style;
    const char* tiles[13];  // by tile number 1..12
    Hole holes[5];          // kolo, kolo2, kolo3, kolo4 at 1..4
    std::vector<Obstacle> obstacles;
    // Numbers of the sprites that must lie off the window. Together with the obstacles they
    // account for 1 to 10 in both arrays. The two lists differ where a box has no picture: level 4
    // uses boxes 6 to 9, so its parked_este is 4, 5, 10, while its parked_kuva runs from 4 to 10.
    std::vector<int> parked_kuva, parked_este;
    int enemies_total;
    int mines;
    ui::Color counter_color;
    int start_left, start_top;
    bool extra_walls_on;  // from a fresh start
    bool fast_enemies;
    int koppis_left;
};

// The expected values are written out by hand instead of being read from the builders, so a
// changed builder shows up as a failure. The table is a function-local static, built on the first
// call and alive afterwards, so tests may keep references to its rows.
const std::vector<Level>& Levels() {
    using namespace ui::colors;
    // clang-format off
    static const std::vector<Level> levels = {
        {1, hosti::StartLevel1, Green, 2,
         {"", "maa03", "maa2", "maa2", "maa02", "maa2", "maa2", "maa2", "maa2", "maa2", "maa2",
          "maa2", "maa2"},
         {{}, {72, 294, "kolo04"}, {392, 304, "kolo05"}, {344, 80, "kolo06"}, {182, 184, "kolo02"}},
         {{1, "kivi5", 164, 40, 32, 64, 168, 48, 25, 49},
          {2, "kivi4", 244, 204, 32, 32, 248, 208, 25, 25},
          {3, "kivi6", 244, 112, 64, 64, 256, 116, 41, 53},
          {4, "karahka", 152, 288, 128, 32, 160, 296, 113, 17},
          {5, "kanto", 336, 192, 96, 96, 344, 208, 50, 50}},
         {6, 7, 8, 9, 10}, {6, 7, 8, 9, 10},
         30, 3, White, 248, 352, false, false, 442},
        {2, hosti::StartLevel2, Olive, 1,
         {"", "maa1", "maa1", "maa1", "maa1", "maa1", "maa1", "maa1", "maa1", "maa1", "maa1",
          "maa1", "maa1"},
         {{}, {212, 100, "kolo01"}, {78, 260, "kolo02"}, {424, 168, "kolo03"}, {288, 326, "kolo01"}},
         {{1, "kivi1", 364, 88, 32, 64, 368, 96, 25, 49},
          {2, "kivi3", 52, 60, 32, 32, 56, 64, 25, 25},
          {3, "kivi2", 436, 312, 64, 64, 456, 324, 41, 53},
          {4, "scorp1", 136, 128, 144, 204, 168, 176, 89, 121}},
         {5, 6, 7, 8, 9, 10}, {5, 6, 7, 8, 9, 10},
         40, 2, Black, 248, 352, false, false, 442},
        {3, hosti::StartLevel3, Olive, 3,
         {"", "maa3", "maa3", "maa3", "maa3", "maa3", "maa3", "maa3", "maa3", "maa3", "maa3",
          "maa3", "maa3"},
         {{}, {8, 248, "kolo7"}, {480, 272, "kolo7"}, {328, 40, "kolo7"}, {232, 352, "kolo7"}},
         {{1, "hamburg", 56, 224, 96, 96, 64, 232, 81, 81},
          {2, "noutti", 216, 152, 142, 195, 224, 168, 121, 169},
          {3, "kirja", 0, 0, 134, 171, 8, 8, 113, 153},
          {4, "kyna", 424, 192, 20, 144, 424, 192, 17, 145},
          {5, "diski", 408, 8, 99, 105, 424, 8, 81, 89}},
         {6, 7, 8, 9, 10}, {6, 7, 8, 9, 10},
         50, 1, Black, 268, 352, false, false, 442},
        {4, hosti::StartLevel4, Green, 4,
         {"", "ground004", "maa4", "maa4", "ground004", "maa4", "maa04", "ground004", "maa4",
          "maa4", "maa4", "maa4", "ground004"},
         {{}, {312, 184, "-"}, {1, 232, "kolo9"}, {256, 0, "kolo8"}, {128, 360, "kolo9"}},
         {{1, "pullo", 128, 0, 128, 64, 136, 0, 113, 57},
          {2, "pullo2", 0, 320, 128, 64, 8, 328, 113, 57},
          {3, "pullo3", 448, 128, 63, 128, 456, 136, 57, 113},
          {6, nullptr, 0, 0, 0, 0, 8, 8, 110, 105},
          {7, nullptr, 0, 0, 0, 0, 144, 144, 97, 97},
          {8, nullptr, 0, 0, 0, 0, 400, 8, 105, 105},
          {9, nullptr, 0, 0, 0, 0, 400, 272, 105, 105}},
         {4, 5, 6, 7, 8, 9, 10}, {4, 5, 10},
         60, 0, Black, 248, 352, true, false, 304},
        {5, hosti::StartLevel5, Green, 5,
         {"", "lamppu2", "maa5", "lamppu1", "maa5", "maa5", "maa5", "lamppu2", "lamppu1", "maa5",
          "maa5", "maa5", "maa5"},
         {{}, {92, 316, "kolo10"}, {348, 60, "kolo10"}, {138, 60, "kolo10"}, {473, 317, "kolo10"}},
         {{1, nullptr, 0, 0, 0, 0, 0, 0, 113, 249},
          {2, nullptr, 0, 0, 0, 0, 400, 0, 113, 249}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8, 9, 10},
         70, 3, Black, 248, 235, false, true, 442},
    };
    // clang-format on
    return levels;
}

// Everything the level's table says, and the running state a builder leaves.
void ExpectLayout(Program& p, const Level& L) {
    // The checks below are EXPECTs, so one wrong field does not hide the others, and the trace
    // puts the level's number on each failure. The extra_walls_on flag is left to the callers,
    // because for level 5 it depends on what was played before.
    SCOPED_TRACE("level " + std::to_string(L.number));
    hosti::TForce& f = p.f();
    hosti::GameState& gs = p.gs();

    EXPECT_EQ(f.color, L.window_color);
    EXPECT_EQ(f.ground[1].Tag, L.ground_style);
    // Slot 0 of the sprite arrays and of the table is skipped, so that k is the tile's own number.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(PictureName(f.ground[k]), L.tiles[k]) << "ground" << k;
        EXPECT_TRUE(f.ground[k].Visible) << "ground" << k;
    }
    for (int k = 1; k <= 4; ++k) {
        const ui::Sprite& h = f.kolo[k];
        EXPECT_EQ(h.Left, L.holes[k].left) << h.Name;
        EXPECT_EQ(h.Top, L.holes[k].top) << h.Name;
        EXPECT_EQ(h.Width, 25) << h.Name;
        EXPECT_EQ(h.Height, 25) << h.Name;
        EXPECT_EQ(PictureName(h), L.holes[k].picture) << h.Name;
        EXPECT_TRUE(h.Visible) << h.Name;
    }
    for (const Obstacle& o : L.obstacles) {
        const ui::Sprite& box = f.este[o.n];
        // Comparing four numbers as one array reports the whole rectangle in a single failure. The
        // outer parentheses are needed: without them the preprocessor would split the macro's
        // arguments at the commas inside the braces.
        EXPECT_EQ((std::array<int, 4>{box.Left, box.Top, box.Width, box.Height}),
                  (std::array<int, 4>{o.box_left, o.box_top, o.box_width, o.box_height}))
            << box.Name;
        // The box stays hidden even where the obstacle can be seen; what shows is the kuva sprite
        // of the same number.
        EXPECT_FALSE(box.Visible) << box.Name;
        // A box without a picture has no kuva to compare. The sprite of that number is then listed
        // in parked_kuva and checked further down.
        if (o.picture == nullptr) continue;
        const ui::Sprite& pic = f.kuva[o.n];
        EXPECT_EQ(PictureName(pic), o.picture) << pic.Name;
        EXPECT_EQ((std::array<int, 4>{pic.Left, pic.Top, pic.Width, pic.Height}),
                  (std::array<int, 4>{o.left, o.top, o.width, o.height}))
            << pic.Name;
        EXPECT_TRUE(pic.Visible) << pic.Name;
    }
    // At -250 even a sprite as wide as scorp1, the widest picture in the table at 144, ends at
    // -106 and so lies wholly left of the window.
    for (int k : L.parked_kuva)
        EXPECT_EQ(f.kuva[k].Left, -250) << "kuva" << k;
    for (int k : L.parked_este)
        EXPECT_EQ(f.este[k].Left, -250) << "este" << k;

    EXPECT_EQ(gs.enemies_total, L.enemies_total);
    EXPECT_EQ(gs.enemies_spawned, 0);
    // A level opens with its full stock, so what is left equals the maximum, and the caption has
    // to agree: "x 3" on level 1, "x 0" on level 4.
    EXPECT_EQ(gs.mines_left, L.mines);
    EXPECT_EQ(gs.mines_max, L.mines);
    EXPECT_EQ(f.pullot.Caption, "x " + std::to_string(L.mines));
    EXPECT_EQ(f.ammutut.Caption, "x 0");
    EXPECT_EQ(f.ammutut.font.color, L.counter_color);
    EXPECT_EQ(f.pullot.font.color, L.counter_color);
    EXPECT_EQ(f.mies.Left, L.start_left);
    EXPECT_EQ(f.mies.Top, L.start_top);
    EXPECT_EQ(f.mies.Width, 18);
    EXPECT_EQ(f.mies.Height, 18);
    EXPECT_TRUE(f.mies.Visible);
    EXPECT_EQ(f.mies.Tag, 13);
    EXPECT_EQ(PictureName(f.mies), "p1");
    EXPECT_EQ(gs.player_dir_index, 12);
    EXPECT_EQ(gs.player_step, 6);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(PictureName(f.toxic[k]), "tox1") << k;
    EXPECT_EQ(gs.fast_enemies, L.fast_enemies);
    EXPECT_EQ(f.koppis.Left, L.koppis_left);
    EXPECT_FALSE(f.koppis.Visible);
    // Compared with the program's own health and not with a number from the table, because health
    // carries over from level to level. This lets the same check serve after other levels have
    // been played.
    EXPECT_EQ(f.kesto.Width, gs.health);
    EXPECT_EQ(f.Shape1.Width, gs.health);
    EXPECT_EQ(gs.level, L.number);
    EXPECT_TRUE(gs.game_on);
    EXPECT_FALSE(f.loading1.Visible);
    EXPECT_EQ(f.loading1.Left, -200);
    EXPECT_FALSE(f.GameSpeed1.Enabled);
    EXPECT_TRUE(f.arvo_nimi.Visible);
    EXPECT_EQ(PictureName(f.sokeri), "soker");
    // All twelve slots must be marked dead, which goes with enemies_spawned being 0: no ant of an
    // earlier level may still be walking.
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(gs.enemy_dead[k]) << k;
}

TEST(Levels, EachLevelIsLaidOutByItsTable) {
    for (const Level& L : Levels()) {
        Program p;
        // A different time for each level, 7003 for level 3 for instance, shows that
        // level_start_time is read from the clock and is not a constant or a leftover zero.
        p.clock.Set(7000 + L.number);
        // Taken just before the build, so that redraws made while the program was set up do not
        // count.
        const std::uint32_t redraws = p.f().redraws;
        L.build(p.g());
        ExpectLayout(p, L);
        EXPECT_EQ(p.gs().extra_walls_on, L.extra_walls_on) << "level " << L.number;
        // One redraw of the whole window, then the clock starts.
        EXPECT_EQ(p.f().redraws, redraws + 1) << "level " << L.number;
        EXPECT_EQ(p.gs().level_start_time, 7000 + L.number) << "level " << L.number;
    }
}

// Whatever level was played before, nothing of it shows in the next.
TEST(Levels, NoLevelLeavesAnythingInTheNext) {
    // All 25 ordered pairs are tried, a level after itself included. Each pair gets a new Program,
    // so anything left over can only come from the one level named in the trace.
    for (const Level& before : Levels()) {
        for (const Level& L : Levels()) {
            SCOPED_TRACE("after level " + std::to_string(before.number));
            Program p;
            before.build(p.g());
            // The key is still held and three frames have run when the next builder is called.
            // That builder must put back what play has changed, such as the player's place,
            // direction and picture.
            p.KeyDown(hosti::VK_UP);
            p.Frames(3);
            L.build(p.g());
            ExpectLayout(p, L);
        }
    }
}

TEST(Levels, BuildingTheSameLevelTwiceGivesTheSameLayout) {
    for (const Level& L : Levels()) {
        SCOPED_TRACE("level " + std::to_string(L.number));
        // Two separate Programs are compared over the whole snapshot, which reaches further than
        // the fields in the table. A value that a builder adds to instead of setting would differ
        // after the second build.
        Program once;
        L.build(once.g());
        Program twice;
        L.build(twice.g());
        L.build(twice.g());
        EXPECT_EQ(Snapshot(once.g()).Diff(Snapshot(twice.g())), std::vector<std::string>{});
    }
}

TEST(Levels, ExtraWallsOnlyOnTheBathroomFloor) {
    // Level 5 keeps what it finds: false straight after start-up, true after level 4.
    Program p;
    // The order of the calls is the test. The same StartLevel5 gives false here and true after
    // level 4, because it leaves the flag alone, while levels 4 and 2 set it to their own value.
    hosti::StartLevel5(p.g());
    EXPECT_FALSE(p.gs().extra_walls_on);
    hosti::StartLevel4(p.g());
    EXPECT_TRUE(p.gs().extra_walls_on);
    hosti::StartLevel5(p.g());
    EXPECT_TRUE(p.gs().extra_walls_on);
    hosti::StartLevel2(p.g());
    EXPECT_FALSE(p.gs().extra_walls_on);
}

TEST(Levels, HealthBarStartsAtTheLevelsHealth) {
    Program p;
    // Health and bar are given different values, 145 and 3, to show which one wins: the bar is set
    // from the health, and the health itself is not touched.
    p.gs().health = 145;
    p.f().kesto.Width = 3;  // what a bitten ant had left
    hosti::StartLevel2(p.g());
    EXPECT_EQ(p.f().kesto.Width, 145);
    EXPECT_EQ(p.f().Shape1.Width, 145);
    EXPECT_EQ(p.gs().health, 145);
}

TEST(Levels, StartLevelCallsTheBuilderOfItsNumber) {
    for (const Level& L : Levels()) {
        Program p;
        // Goes through the number instead of the builder's pointer, so a number wired to the wrong
        // builder fails on the layout.
        hosti::StartLevel(p.g(), L.number);
        ExpectLayout(p, L);
    }
    // Numbers on both sides of the range 1 to 5, among them 6, which the closing screen uses. They
    // must do nothing at all, so the snapshot is taken before the call and the difference has to
    // be empty.
    for (int n : {0, 6, 7}) {
        Program p;
        const Snapshot before(p.g(), true);
        hosti::StartLevel(p.g(), n);
        EXPECT_EQ(before.Diff(Snapshot(p.g(), true)), std::vector<std::string>{}) << n;
    }
}

TEST(TheEnd, ShowsTheClosingScreen) {
    Program p;
    hosti::StartLevel5(p.g());
    hosti::TForce& f = p.f();
    hosti::GameState& gs = p.gs();
    // The values set here are of two kinds. Health and rank must come through unchanged; the
    // movement flag, the bee and the place of sokeri must be reset, so they start out different
    // from what the rows expect.
    gs.health = 250;
    f.arvo_nimi.Tag = 10;
    f.arvo_nimi.Caption = "general";
    gs.moving_forward = true;
    gs.bee_flying = true;
    f.sokeri.Left = 100;
    // The level number is set by hand before the call, here and in the tests below, and the
    // closing screen is expected to leave it at 6.
    gs.level = 6;

    hosti::ShowTheEnd(p.g());

    std::vector<FieldIs> rows = {
        {"Force.Opaque", false},
        {"game_on", false},
        {"level", 6},
        {"l_nimi.Visible", true},
        {"l_nimi.Caption", "The End"},
        {"l_nimi.Left", 210},
        {"l_nimi.Top", 70},
        {"alkukuv.Visible", true},
        {"alkukuv.Left", 48},
        {"alkukuv.Top", 128},
        {"Image1.Visible", false},
        {"Image2.Visible", false},
        {"kesto.Visible", false},
        {"Shape1.Visible", false},
        {"ammutut.Visible", false},
        {"pullot.Visible", false},
        {"mies.Visible", false},
        {"moving_forward", false},
        {"moving_backward", false},
        {"bee_flying", false},
        {"sokeri.Left", -200},
        // The rank and the health survive the closing screen.
        {"health", 250},
        {"arvo_nimi.Tag", 10},
        {"GameSpeed1.Enabled", false},
    };
    // The first hole's name has no number, so the four names are listed instead of being built
    // from an index.
    for (const char* hole : {"kolo", "kolo2", "kolo3", "kolo4"})
        rows.push_back({std::string(hole) + ".Left", -250});
    for (int k = 1; k <= 10; ++k) {
        rows.push_back({"kuva" + std::to_string(k) + ".Left", -250});
        rows.push_back({"este" + std::to_string(k) + ".Left", -250});
    }
    // The tiles stay visible but lose their pictures, "-" meaning none. The window's colour,
    // checked after the table, must be black.
    for (int k = 1; k <= 12; ++k) {
        rows.push_back({"ground" + std::to_string(k) + ".Visible", true});
        rows.push_back({"ground" + std::to_string(k) + ".picture", "-"});
    }
    ExpectFields(p.g(), rows);
    EXPECT_EQ(f.color, ui::colors::Black);
}

TEST(TheEnd, KeysDoNothingOnTheClosingScreen) {
    Program p;
    hosti::StartLevel5(p.g());
    p.gs().level = 6;
    hosti::ShowTheEnd(p.g());
    // Taken after the closing screen is up, so that only the effect of the keys is measured.
    const Snapshot before(p.g(), true);
    // Space matters most here, because after a death it replays the level. It is pressed twice at
    // the start and once more after the other keys, in case one of those had woken something.
    for (int key : {hosti::VK_SPACE, hosti::VK_SPACE, hosti::VK_UP, hosti::VK_LEFT,
                    hosti::VK_CONTROL, hosti::VK_SHIFT, hosti::VK_SPACE}) {
        p.Press(key);
    }
    EXPECT_EQ(before.Diff(Snapshot(p.g(), true)), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST(TheEnd, NoAntComesOutOntoTheClosingScreen) {
    // Whichever hole the rotation has reached, the closing screen stays empty of ants.
    for (int turn = 1; turn <= 4; ++turn) {
        Program p;
        p.Click(p.f().Level51);
        // Tagging the holes before number turn sets up the rotation: turn 1 tags none, turn 4 tags
        // holes 1, 2 and 3. Each of the four holes thus gets its chance to let an ant out.
        for (int k = 1; k < turn; ++k)
            p.f().kolo[k].Tag = 1;
        p.gs().level = 6;
        hosti::ShowTheEnd(p.g());
        // The frames go on running after the screen is shown, so an ant still due from level 5
        // would have time to appear. Visibility, the dead marks and the spawn count must all still
        // say that none did.
        p.Frames(200);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_FALSE(p.f().enemy[k].Visible) << "turn " << turn << " enemy" << k;
            EXPECT_TRUE(p.gs().enemy_dead[k]) << "turn " << turn << " enemy" << k;
        }
        EXPECT_EQ(p.gs().enemies_spawned, 0);
    }
}

}  // namespace
