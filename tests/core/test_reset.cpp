// The neutral state every level, the title screen and the closing screen are built on, and the
// small routines the level builders share.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "hosti/levels.h"
#include "hosti/reset.h"
#include "program_fixture.h"
#include "state_snapshot.h"

namespace {

using testing_support::Program;
using testing_support::Snapshot;

std::string_view PictureName(const ui::Sprite& s) {
    return s.picture ? s.picture->name : std::string_view("-");
}

// A program in the middle of a messy level: everything the reset touches is set to something
// it must change.
class Reset : public ::testing::Test {
  protected:
    Program p;
    hosti::Game& g = p.g();
    hosti::GameState& gs = p.gs();
    hosti::TForce& f = p.f();

    void Dirty() {
        f.Opaque = false;
        for (int k = 1; k <= 12; ++k) {
            f.enemy[k].Visible = true;
            f.enemy[k].Left = static_cast<std::int16_t>(20 * k);
            gs.enemy_dead[k] = false;
            f.ground[k].Visible = k % 2 == 0;
        }
        gs.enemies_total = 30;
        gs.enemy_mode = 7;
        gs.enemies_spawned = 17;
        gs.health = 135;
        f.Shape1.Width = 90;
        f.ylennys.Visible = f.arvo_nimi.Visible = f.arvo.Visible = true;
        f.koppis.SetBounds(100, 100, 32, 32);
        f.koppis.Visible = true;
        f.kuoriain.Enabled = true;
        f.etene.Visible = f.gameover.Visible = f.nimi.Visible = f.alkukuv.Visible = true;
        f.alkukuv.Left = 48;
        f.Image1.Visible = f.Image2.Visible = f.kesto.Visible = false;
        f.Shape1.Visible = f.ammutut.Visible = f.pullot.Visible = false;
        f.GameSpeed1.Enabled = true;
        f.bee1.Visible = true;
        f.sokeri.Left = 100;
        gs.bee_flying = true;
        f.l_nimi.Visible = f.voitetut.Visible = f.peli_aika.Visible = true;
        f.peli_aika.Caption = "It took 12 seconds";
        f.voitetut.Caption = "You have beaten 3 ants";
        f.peli_aika.Left = f.voitetut.Left = 0;
        f.etene.Width = 243;
        f.gameover.Width = 210;
        gs.fast_enemies = true;
        f.mies.Visible = true;
        gs.fire_held = true;
        gs.cloud_step = 4;
        gs.beetle_frame = 3;
        gs.game_on = false;
        gs.kills = 7;
        f.ammutut.Caption = "x 7";
        f.mies.Tag = 5;
        gs.acid_flying = true;
        f.sotilas_vasen.Enabled = f.sotilas_oikea.Enabled = f.laajene.Enabled = true;
        f.luoti.Visible = true;
        for (int k = 1; k <= 3; ++k) {
            f.toxic[k].Visible = true;
            f.pullo[k].Visible = true;
            f.pullo[k].Left = static_cast<std::int16_t>(100 + k);
            f.toxic0[k].Left = static_cast<std::int16_t>(200 + k);
        }
        gs.mines_dropped = 2;
        f.luoti.Tag = 3;
        gs.acid_dir = 2;
        for (int k = 1; k <= 70; ++k)
            f.ant[k].Visible = true;
    }
};

TEST_F(Reset, PutsTheLevelIntoItsNeutralState) {
    Dirty();
    hosti::ResetLevel(g);

    EXPECT_TRUE(f.Opaque);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FALSE(f.enemy[k].Visible) << k;
        EXPECT_EQ(f.enemy[k].Left, -100) << k;
        EXPECT_TRUE(gs.enemy_dead[k]) << k;
        EXPECT_TRUE(f.ground[k].Visible) << k;
    }
    EXPECT_EQ(gs.enemies_total, 60);
    EXPECT_EQ(gs.enemy_mode, 0);
    EXPECT_EQ(gs.enemies_spawned, 0);
    EXPECT_EQ(f.Shape1.Width, 135);
    EXPECT_FALSE(f.ylennys.Visible);
    EXPECT_FALSE(f.arvo_nimi.Visible);
    EXPECT_FALSE(f.arvo.Visible);
    EXPECT_EQ(f.koppis.Top, 434);
    EXPECT_EQ(f.koppis.Left, 442);
    EXPECT_FALSE(f.koppis.Visible);
    EXPECT_FALSE(f.kuoriain.Enabled);
    EXPECT_FALSE(f.etene.Visible);
    EXPECT_FALSE(f.gameover.Visible);
    EXPECT_FALSE(f.nimi.Visible);
    EXPECT_FALSE(f.alkukuv.Visible);
    EXPECT_EQ(f.alkukuv.Left, -200);
    for (const ui::Element* e :
         {static_cast<ui::Element*>(&f.Image1), static_cast<ui::Element*>(&f.Image2),
          static_cast<ui::Element*>(&f.kesto), static_cast<ui::Element*>(&f.Shape1),
          static_cast<ui::Element*>(&f.ammutut), static_cast<ui::Element*>(&f.pullot)}) {
        EXPECT_TRUE(e->Visible) << e->Name;
    }
    EXPECT_FALSE(f.GameSpeed1.Enabled);
    EXPECT_FALSE(f.bee1.Visible);
    EXPECT_EQ(f.sokeri.Left, -200);
    EXPECT_FALSE(gs.bee_flying);
    EXPECT_FALSE(f.l_nimi.Visible);
    EXPECT_FALSE(f.voitetut.Visible);
    EXPECT_FALSE(f.peli_aika.Visible);
    EXPECT_EQ(f.voitetut.Caption, "");
    EXPECT_EQ(f.peli_aika.Caption, "");
    EXPECT_EQ(f.voitetut.Left, -200);
    EXPECT_EQ(f.peli_aika.Left, -200);
    EXPECT_EQ(f.etene.Width, 512);
    EXPECT_EQ(f.gameover.Width, 512);
    EXPECT_FALSE(gs.fast_enemies);
    EXPECT_FALSE(f.mies.Visible);
    EXPECT_FALSE(gs.fire_held);
    EXPECT_EQ(gs.cloud_step, 0);
    EXPECT_EQ(gs.beetle_frame, 0);
    EXPECT_TRUE(gs.game_on);
    EXPECT_EQ(gs.kills, 0);
    EXPECT_EQ(f.ammutut.Caption, "x 0");
    EXPECT_EQ(f.mies.Tag, 12);
    EXPECT_FALSE(gs.acid_flying);
    for (const ui::Timer* t : f.timers)
        EXPECT_FALSE(t->Enabled) << t->Name;
    EXPECT_FALSE(f.luoti.Visible);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(f.toxic[k].Visible) << k;
        EXPECT_FALSE(f.pullo[k].Visible) << k;
        EXPECT_EQ(f.pullo[k].Left, -20) << k;
        EXPECT_EQ(f.toxic0[k].Left, -20) << k;
    }
    EXPECT_EQ(gs.mines_dropped, 0);
    EXPECT_EQ(f.luoti.Tag, 12);
    EXPECT_EQ(gs.acid_dir, 11);
    for (int k = 1; k <= 70; ++k)
        EXPECT_FALSE(f.ant[k].Visible) << k;
}

TEST_F(Reset, LeavesTheLayoutLevelAndCountsAlone) {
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
    for (const ui::Element* e : f.elements) {
        if (e->kind == ui::ElementKind::Sprite)
            pictures.push_back(static_cast<const ui::Sprite*>(e)->picture);
    }

    hosti::ResetLevel(g);

    EXPECT_EQ(gs.level, 3);
    EXPECT_EQ(gs.mines_left, 1);
    EXPECT_EQ(gs.mines_max, 2);
    EXPECT_EQ(gs.health, 135);
    EXPECT_EQ(f.Shape1.Width, 135);
    EXPECT_TRUE(gs.extra_walls_on);
    EXPECT_EQ(f.color, ui::colors::Olive);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const ui::Sprite* s = layout[i];
        EXPECT_EQ((std::array<int, 4>{s->Left, s->Top, s->Width, s->Height}), places[i]) << s->Name;
    }
    std::size_t i = 0;
    for (const ui::Element* e : f.elements) {
        if (e->kind == ui::ElementKind::Sprite) {
            EXPECT_EQ(static_cast<const ui::Sprite*>(e)->picture, pictures[i++]) << e->Name;
        }
    }
}

TEST_F(Reset, TwiceIsTheSameAsOnce) {
    // Once from a level in play with frames run, once from the messy state.
    hosti::StartLevel1(g);
    p.KeyDown(hosti::VK_UP);
    p.Frames(5);
    hosti::ResetLevel(g);
    const Snapshot once(g, true);
    hosti::ResetLevel(g);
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
        const char* kolo[4];  // kolo, kolo2, kolo3, kolo4; null: left as it was
    };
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
        Program fresh;
        hosti::TForce& ff = fresh.f();
        for (int k = 1; k <= 4; ++k)
            ff.kolo[k].CopyPicture(fresh.g().sotakuva.Get("kolo06"));
        ff.arvo.Visible = ff.arvo_nimi.Visible = false;
        ff.ground[1].CopyPicture(fresh.g().sotakuva.Get("maa3"));
        ff.ground[1].Tag = c.style;

        hosti::ApplyLevelPictures(fresh.g());

        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(PictureName(ff.ground[k]), "maa3") << "ground" << k;
        for (int k = 1; k <= 4; ++k) {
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
    hosti::HideLoading(g);
    EXPECT_FALSE(f.loading1.Visible);
    EXPECT_EQ(f.loading1.Left, -200);
    EXPECT_EQ(f.loading1.Top, 176);

    const Snapshot before(g);
    hosti::ShowLevelSprites(g);
    for (const ui::Sprite* s :
         {&f.kolo[1], &f.kolo[2], &f.kolo[3], &f.kuva[1], &f.kuva[2], &f.kuva[3], &f.mies}) {
        EXPECT_TRUE(s->Visible) << s->Name;
    }
    EXPECT_FALSE(f.kolo[4].Visible);
    EXPECT_EQ(before.Diff(Snapshot(g)).size(), 7u);
}

}  // namespace
