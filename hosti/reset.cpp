#include "hosti/reset.h"

#include "hosti/critters.h"

#include <cstdint>

#include "sotilas/directions.h"
#include "sotilas/steering.h"

namespace hosti {

// Every level, the title screen and the closing screen start from here, so nothing of an
// earlier level can leak into the next: whatever leaves play is hidden and parked, because the
// overlap tests never look at visibility.
void ResetLevel(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    f.Opaque = true;

    for (int k = 1; k <= sotilas::kEnemyFamily; ++k) {
        f.enemy[k].Visible = false;
        f.enemy[k].Left = -100;
        gs.enemy_dead[k] = true;
    }

    gs.enemies_total = 60;
    gs.enemy_mode = sotilas::kUseBaseMode;
    gs.enemies_spawned = 0;

    for (int k = 1; k <= 12; ++k)
        f.ground[k].Visible = true;

    f.Shape1.Width = gs.health;

    f.ylennys.Visible = false;
    f.arvo_nimi.Visible = false;
    f.arvo.Visible = false;

    f.koppis.Top = static_cast<std::int16_t>(f.ClientHeight + 50);
    f.koppis.Left = static_cast<std::int16_t>(f.ClientWidth - kBeetleFromRight);
    f.koppis.Visible = false;
    f.kuoriain.Enabled = false;

    f.etene.Visible = false;
    f.gameover.Visible = false;
    f.nimi.Visible = false;
    f.alkukuv.Visible = false;
    f.alkukuv.Left = -200;

    f.Image1.Visible = true;
    f.Image2.Visible = true;
    f.kesto.Visible = true;
    f.Shape1.Visible = true;
    f.ammutut.Visible = true;
    f.pullot.Visible = true;

    f.GameSpeed1.Enabled = false;

    f.bee1.Visible = false;
    f.sokeri.Left = -200;
    gs.bee_flying = false;

    f.l_nimi.Visible = false;
    f.voitetut.Visible = false;
    f.peli_aika.Visible = false;
    f.peli_aika.Caption.clear();
    f.voitetut.Caption.clear();
    f.peli_aika.Left = -200;
    f.voitetut.Left = -200;

    f.etene.Width = f.ClientWidth;
    f.gameover.Width = f.ClientWidth;

    gs.fast_enemies = false;

    f.mies.Visible = false;

    gs.fire_held = false;
    gs.cloud_step = 0;
    gs.beetle_frame = 0;
    gs.game_on = true;
    gs.kills = 0;
    f.ammutut.Caption = "x 0";

    f.mies.Tag = sotilas::kNorthNorthWest;

    gs.acid_flying = false;
    f.sotilas_vasen.Enabled = false;
    f.sotilas_oikea.Enabled = false;
    f.laajene.Enabled = false;

    f.luoti.Visible = false;
    for (int k = 1; k <= 3; ++k)
        f.toxic[k].Visible = false;
    for (int k = 1; k <= 3; ++k)
        f.pullo[k].Visible = false;
    for (int k = 1; k <= 3; ++k)
        f.pullo[k].Left = -20;
    for (int k = 1; k <= 3; ++k)
        f.toxic0[k].Left = -20;

    gs.mines_dropped = 0;

    f.luoti.Tag = sotilas::kNorthNorthWest;
    gs.acid_dir = static_cast<std::int8_t>(sotilas::StepIndex(sotilas::kNorthNorthWest));

    for (int k = 1; k <= 70; ++k)
        f.ant[k].Visible = false;
}

void ApplyLevelPictures(Game& g) {
    TForce& f = g.Force;

    for (int k = 2; k <= 12; ++k)
        f.ground[k].CopyPicture(f.ground[1]);
    f.sokeri.CopyPicture(*g.sotakuva.soker);
    f.arvo.Visible = true;
    f.arvo_nimi.Visible = true;

    // Hole pictures by ground style: kolo, kolo2, kolo3, kolo4.
    // clang-format off
    static constexpr const char* kHolePictures[6][4] = {
        {nullptr,  nullptr,  nullptr,  nullptr},   // no style
        {"kolo01", "kolo02", "kolo03", "kolo01"},  // 1 sand
        {"kolo04", "kolo05", "kolo06", "kolo04"},  // 2 grass
        {"kolo7",  "kolo7",  "kolo7",  "kolo7"},   // 3 wood
        {"kolo8",  "kolo9",  "kolo8",  "kolo9"},   // 4 bathroom tiles
        {"kolo10", "kolo10", "kolo10", "kolo10"},  // 5 brick
    };
    // clang-format on
    const std::int32_t style = f.GroundStyle();
    if (style < 1 || style > 5) return;
    for (int k = 1; k <= 4; ++k)
        f.kolo[k].CopyPicture(g.sotakuva.Get(kHolePictures[style][k - 1]));
}

// Parking, not hiding: kuva4 and kuva5 are visible from the start and never hidden, so moving
// them off the field is what takes them out of a level that does not use them.
void ClearLayout(Game& g) {
    TForce& f = g.Force;
    for (int k = 1; k <= 4; ++k)
        f.kolo[k].Left = -250;
    for (int k = 1; k <= 10; ++k)
        f.kuva[k].Left = -250;
    for (int k = 1; k <= 10; ++k)
        f.este[k].Left = -250;
}

void ShowLoading(Game& g) {
    ui::Label& l = g.Force.loading1;
    l.Left = 224;
    l.Top = 176;
    l.Visible = true;
}

void HideLoading(Game& g) {
    ui::Label& l = g.Force.loading1;
    l.Left = -200;
    l.Top = 176;
    l.Visible = false;
}

void ShowLevelSprites(Game& g) {
    TForce& f = g.Force;
    f.kolo[1].Visible = true;
    f.kolo[2].Visible = true;
    f.kolo[3].Visible = true;
    f.kuva[1].Visible = true;
    f.kuva[2].Visible = true;
    f.kuva[3].Visible = true;
    f.mies.Visible = true;
}

}  // namespace hosti
