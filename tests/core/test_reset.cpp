// The neutral state every level, the title screen and the closing screen are built on, and the
// small routines the level builders share.

#include <gtest/gtest.h>

#include <string>

#include "field_table.h"
#include "hosti/levels.h"
#include "hosti/reset.h"
#include "program_fixture.h"
#include "state_snapshot.h"

namespace {

using testing_support::ExpectFields;
using testing_support::FieldIs;
using testing_support::PictureName;
using testing_support::Program;
using testing_support::SetFields;
using testing_support::Snapshot;
using testing_support::Value;

// Everything the reset puts right, with a messy value from the middle of a level to start from
// and the neutral value the reset leaves.
struct Mess {
    std::string field;
    // A row proves something only where the two differ, because a field that already held its
    // neutral value would pass even if the reset never touched it.
    Value messy, neutral;
};

// With two_digits, a number below 10 gets a leading zero: ("ant", 7, true) gives "ant07" and
// ("ant", 12, true) gives "ant12", while ("enemy", 7) gives "enemy7". The result must match a
// field name exactly, so the padding has to follow the name being looked up.
std::string Numbered(const char* name, int k, bool two_digits = false) {
    return name + std::string(two_digits && k < 10 ? "0" : "") + std::to_string(k);
}

// Dirty writes the messy column and the neutral-state test compares against the other, so one new
// row here extends both the set-up and the check. Apart from health and the even-numbered ground
// tiles, the messy value differs from the neutral one.
std::vector<Mess> WhatTheResetPutsRight() {
    std::vector<Mess> rows = {
        {"Force.Opaque", false, true},
        {"enemies_total", 30, 60},
        {"enemy_mode", 7, 0},
        {"enemies_spawned", 17, 0},
        // The bar's outline takes the level's health, which the reset itself leaves alone.
        {"health", 135, 135},
        {"Shape1.Width", 90, 135},
        {"ylennys.Visible", true, false},
        {"arvo_nimi.Visible", true, false},
        {"arvo.Visible", true, false},
        {"koppis.Left", 100, 442},
        {"koppis.Top", 100, 434},
        {"koppis.Visible", true, false},
        {"etene.Visible", true, false},
        {"gameover.Visible", true, false},
        {"nimi.Visible", true, false},
        {"alkukuv.Visible", true, false},
        {"alkukuv.Left", 48, -200},
        {"Image1.Visible", false, true},
        {"Image2.Visible", false, true},
        {"kesto.Visible", false, true},
        {"Shape1.Visible", false, true},
        {"ammutut.Visible", false, true},
        {"pullot.Visible", false, true},
        {"GameSpeed1.Enabled", true, false},
        {"bee1.Visible", true, false},
        {"sokeri.Left", 100, -200},
        {"bee_flying", true, false},
        {"l_nimi.Visible", true, false},
        {"voitetut.Visible", true, false},
        {"peli_aika.Visible", true, false},
        {"peli_aika.Caption", "It took 12 seconds", ""},
        {"voitetut.Caption", "You have beaten 3 ants", ""},
        {"peli_aika.Left", 0, -200},
        {"voitetut.Left", 0, -200},
        {"etene.Width", 243, 512},
        {"gameover.Width", 210, 512},
        {"fast_enemies", true, false},
        {"mies.Visible", true, false},
        {"fire_held", true, false},
        {"cloud_step", 4, 0},
        {"beetle_frame", 3, 0},
        {"game_on", false, true},
        {"kills", 7, 0},
        {"ammutut.Caption", "x 7", "x 0"},
        {"mies.Tag", 5, 12},
        {"acid_flying", true, false},
        {"kuoriain.Enabled", true, false},
        {"sotilas_vasen.Enabled", true, false},
        {"sotilas_oikea.Enabled", true, false},
        {"laajene.Enabled", true, false},
        {"luoti.Visible", true, false},
        {"luoti.Tag", 3, 12},
        {"mines_dropped", 2, 0},
        {"acid_dir", 2, 11},
    };
    // Enemies are spread from Left 20 to Left 240, so none starts at the parking place of -100.
    // The neutral state counts an enemy as dead, hence enemy_dead goes from false to true.
    for (int k = 1; k <= 12; ++k) {
        rows.push_back({Numbered("enemy", k) + ".Visible", true, false});
        rows.push_back({Numbered("enemy", k) + ".Left", 20 * k, -100});
        rows.push_back({"enemy_dead[" + std::to_string(k) + "]", false, true});
        // Odd tiles start hidden and even ones shown, so the reset has to bring the odd ones back
        // without hiding the others.
        rows.push_back({Numbered("ground", k) + ".Visible", k % 2 == 0, true});
    }
    for (int k = 1; k <= 3; ++k) {
        rows.push_back({Numbered("toxic", k) + ".Visible", true, false});
        rows.push_back({Numbered("pullo", k) + ".Visible", true, false});
        rows.push_back({Numbered("pullo", k) + ".Left", 100 + k, -20});
        // The padded form gives toxic01 to toxic03, which are different field names from the
        // toxic1 to toxic3 used for Visible above.
        rows.push_back({Numbered("toxic", k, true) + ".Left", 200 + k, -20});
    }
    for (int k = 1; k <= 70; ++k)
        rows.push_back({Numbered("ant", k, true) + ".Visible", true, false});
    return rows;
}

// GoogleTest builds a new fixture object for each TEST_F, so what one test does to its program
// does not carry over into the next.
class Reset : public ::testing::Test, protected testing_support::FreshProgram {
  protected:
    // A program in the middle of a messy level: everything the reset touches is set to
    // something it must change.
    void Dirty() {
        std::vector<FieldIs> messy;
        // Only the messy value is copied; the reset under test has to produce the neutral one by
        // itself.
        for (const Mess& m : WhatTheResetPutsRight())
            messy.push_back({m.field, m.messy});
        SetFields(g, messy);
    }
};

TEST_F(Reset, PutsTheLevelIntoItsNeutralState) {
    Dirty();
    hosti::ResetLevel(g);
    std::vector<FieldIs> neutral;
    for (const Mess& m : WhatTheResetPutsRight())
        neutral.push_back({m.field, m.neutral});
    ExpectFields(g, neutral);
    // This goes through the program's own timer list, so a timer without a row in the table is
    // still checked to be off.
    for (const ui::Timer* t : f.timers)
        EXPECT_FALSE(t->Enabled) << t->Name;
}

TEST_F(Reset, LeavesTheLayoutLevelAndCountsAlone) {
    // Starting the level comes first because it lays out the field; the values written afterwards
    // are then the ones the reset actually meets.
    hosti::StartLevel3(g);
    gs.level = 3;
    gs.mines_left = 1;
    gs.mines_max = 2;
    gs.health = 135;
    gs.extra_walls_on = true;
    f.color = ui::colors::Olive;
    f.mies.SetBounds(300, 200, 18, 18);
    std::vector<const ui::Picture*> pictures;
    std::vector<std::array<int, 4>> places;
    // The sprites whose position and size must survive: 12 ground tiles, 4 kolo, 10 pairs of kuva
    // and este, and mies, 37 in total. places is filled in the same order, so one index serves
    // both lists.
    std::vector<ui::Sprite*> layout;
    for (int k = 1; k <= 12; ++k)
        layout.push_back(&f.ground[k]);
    for (int k = 1; k <= 4; ++k)
        layout.push_back(&f.kolo[k]);
    for (int k = 1; k <= 10; ++k) {
        layout.push_back(&f.kuva[k]);
        layout.push_back(&f.este[k]);
    }
    layout.push_back(&f.mies);
    for (const ui::Sprite* s : layout)
        places.push_back({s->Left, s->Top, s->Width, s->Height});
    // Pictures are recorded for sprites only, in the order of f.elements. The check after the
    // reset walks that list the same way, so the two runs match up as long as the order of
    // elements stays fixed.
    for (const ui::Element* e : f.elements) {
        if (e->kind == ui::ElementKind::Sprite)
            pictures.push_back(static_cast<const ui::Sprite*>(e)->picture);
    }

    hosti::ResetLevel(g);

    EXPECT_EQ(gs.level, 3);
    EXPECT_EQ(gs.mines_left, 1);
    EXPECT_EQ(gs.mines_max, 2);
    EXPECT_EQ(gs.health, 135);
    // The width is derived from health, which was set to 135 above, so it shows that the reset
    // reads health without changing it.
    EXPECT_EQ(f.Shape1.Width, 135);
    EXPECT_TRUE(gs.extra_walls_on);
    EXPECT_EQ(f.color, ui::colors::Olive);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const ui::Sprite* s = layout[i];
        // The extra parentheses keep the commas of the array expression from being taken as
        // separators between macro arguments.
        EXPECT_EQ((std::array<int, 4>{s->Left, s->Top, s->Width, s->Height}), places[i]) << s->Name;
    }
    std::size_t i = 0;
    for (const ui::Element* e : f.elements) {
        if (e->kind == ui::ElementKind::Sprite) {
            // The index moves on only for sprites, in step with how the list was filled.
            // GoogleTest evaluates the argument once, so the increment inside the macro is sound.
            EXPECT_EQ(static_cast<const ui::Sprite*>(e)->picture, pictures[i++]) << e->Name;
        }
    }
}

TEST_F(Reset, TwiceIsTheSameAsOnce) {
    // Once from a level in play with frames run, once from the messy state.
    hosti::StartLevel1(g);
    // A held key and five frames put the level in motion, so the first reset starts from play
    // rather than from a freshly built level.
    p.KeyDown(hosti::VK_UP);
    p.Frames(5);
    hosti::ResetLevel(g);
    const Snapshot once(g, true);
    hosti::ResetLevel(g);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // differences found.
    EXPECT_EQ(once.Diff(Snapshot(g, true)), std::vector<std::string>{});

    Dirty();
    hosti::ResetLevel(g);
    const Snapshot dirty_once(g, true);
    hosti::ResetLevel(g);
    EXPECT_EQ(dirty_once.Diff(Snapshot(g, true)), std::vector<std::string>{});
}

TEST_F(Reset, ApplyLevelPicturesTilesTheGroundAndPicksHolesByStyle) {
    struct Case {
        int style;
        // This array counts from 0 while the program's holes count from 1, hence the k - 1 where
        // it is read.
        const char* kolo[4];  // kolo, kolo2, kolo3, kolo4; null: left as it was
    };
    // Styles 0 and 6 lie just outside the range 1 to 5 and must leave the holes with the picture
    // they had.
    const Case cases[] = {
        {1, {"kolo01", "kolo02", "kolo03", "kolo01"}},
        {2, {"kolo04", "kolo05", "kolo06", "kolo04"}},
        {3, {"kolo7", "kolo7", "kolo7", "kolo7"}},
        {4, {"kolo8", "kolo9", "kolo8", "kolo9"}},
        {5, {"kolo10", "kolo10", "kolo10", "kolo10"}},
        {0, {nullptr, nullptr, nullptr, nullptr}},
        {6, {nullptr, nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        // Each style gets its own program, so pictures set for one case cannot satisfy the next.
        Program fresh;
        hosti::TForce& ff = fresh.f();
        for (int k = 1; k <= 4; ++k)
            ff.kolo[k].CopyPicture(fresh.g().sotakuva.Get("kolo06"));
        // Both are hidden first so that finding them visible later shows the call did it.
        ff.arvo.Visible = ff.arvo_nimi.Visible = false;
        // Only the first tile gets a picture and a style number; the call has to copy that picture
        // to the other eleven and choose the holes from this tile's Tag.
        ff.ground[1].CopyPicture(fresh.g().sotakuva.Get("maa3"));
        ff.ground[1].Tag = c.style;

        hosti::ApplyLevelPictures(fresh.g());

        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(PictureName(ff.ground[k]), "maa3") << "ground" << k;
        for (int k = 1; k <= 4; ++k) {
            // A null entry expects kolo06, the picture given to the holes before the call.
            EXPECT_EQ(PictureName(ff.kolo[k]), c.kolo[k - 1] ? c.kolo[k - 1] : "kolo06")
                << "hole " << k;
            EXPECT_EQ(ff.kolo[k].Width, 25);
        }
        EXPECT_EQ(ff.sokeri.picture, fresh.g().sotakuva.soker->picture);
        EXPECT_TRUE(ff.arvo.Visible);
        EXPECT_TRUE(ff.arvo_nimi.Visible);
    }
}

TEST_F(Reset, ClearLayoutParksTheLayoutAndKeepsVisibility) {
    hosti::StartLevel1(g);  // kuva1..5 pictured and shown, holes shown, kuva6..10 hidden
    // Hiding one of the shown sprites gives the visibility check a mixture that the level start
    // alone would not leave.
    f.kuva[2].Visible = false;
    const Snapshot before(g);
    std::vector<ui::Sprite*> parked;
    for (int k = 1; k <= 4; ++k)
        parked.push_back(&f.kolo[k]);
    for (int k = 1; k <= 10; ++k) {
        parked.push_back(&f.kuva[k]);
        parked.push_back(&f.este[k]);
    }
    std::vector<std::array<int, 3>> kept;  // top, width, height
    std::vector<bool> visible;
    std::vector<const ui::Picture*> pictures;
    // Counts the sprites that will really move. One already at -250 adds no line to the diff, so
    // including it would make the expected size too large.
    std::size_t moving = 0;
    for (const ui::Sprite* s : parked) {
        if (s->Left != -250) ++moving;
        kept.push_back({s->Top, s->Width, s->Height});
        visible.push_back(s->Visible);
        pictures.push_back(s->picture);
    }

    hosti::ClearLayout(g);

    for (std::size_t i = 0; i < parked.size(); ++i) {
        const ui::Sprite* s = parked[i];
        EXPECT_EQ(s->Left, -250) << s->Name;
        EXPECT_EQ((std::array<int, 3>{s->Top, s->Width, s->Height}), kept[i]) << s->Name;
        EXPECT_EQ(s->Visible, visible[i]) << s->Name;
        EXPECT_EQ(s->picture, pictures[i]) << s->Name;
    }
    // Nothing else changes: one changed line per sprite that was not parked already.
    EXPECT_EQ(before.Diff(Snapshot(g)).size(), moving);
}

TEST_F(Reset, LoadingLabelAndLevelSprites) {
    hosti::ShowLoading(g);
    EXPECT_TRUE(f.loading1.Visible);
    EXPECT_EQ(f.loading1.Left, 224);
    EXPECT_EQ(f.loading1.Top, 176);
    // Hiding also moves the label off to the left, but Top keeps the 176 it got when shown.
    hosti::HideLoading(g);
    EXPECT_FALSE(f.loading1.Visible);
    EXPECT_EQ(f.loading1.Left, -200);
    EXPECT_EQ(f.loading1.Top, 176);

    // Taken after the label has been hidden, so that the label's changes stay out of the count
    // below.
    const Snapshot before(g);
    hosti::ShowLevelSprites(g);
    for (const ui::Sprite* s :
         {&f.kolo[1], &f.kolo[2], &f.kolo[3], &f.kuva[1], &f.kuva[2], &f.kuva[3], &f.mies}) {
        EXPECT_TRUE(s->Visible) << s->Name;
    }
    EXPECT_FALSE(f.kolo[4].Visible);
    // Seven sprites turn visible and nothing else may change. This relies on all seven being
    // hidden beforehand, since one already shown would add no line.
    EXPECT_EQ(before.Diff(Snapshot(g)).size(), 7u);
}

}  // namespace
