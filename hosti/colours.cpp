#include "hosti/colours.h"

#include "sotilas/sotakuva.h"

namespace hosti {
namespace {

// What the option changes, in each of its two states.
struct PlayerColours {
    std::array<const ui::Sprite*, 17> sotilas::Tsotakuva::*pictures;
    const char* death;                 // the picture the ant shows when it dies
    const char* icon;                  // the ant of the status display
    ui::Color bar, barOutline, track;  // the health bar, over the track of the health lost
};

// The design's scarlet ant and red bar, and the clear ones: a chalk-white ant and a near-white
// bar on black, which differ from every ground and from the brown enemies in lightness, so that
// no kind of colour vision loses them.
constexpr PlayerColours kDesignColours{
    &sotilas::Tsotakuva::p, "hahmo_death",      "Image1",
    ui::colors::Red,        ui::colors::Maroon, ui::colors::Maroon};
constexpr PlayerColours kClearColours{
    &sotilas::Tsotakuva::clear_p, "clear/hahmo_death", "clear/Image1",
    ui::Color{240, 240, 240},     ui::colors::Black,   ui::colors::Black};

void ShowColours(Game& g, const PlayerColours& from, const PlayerColours& to) {
    TForce& f = g.Force;
    const sotilas::Tsotakuva& store = g.sotakuva;
    sotilas::SetPlayerPictures(g.gs, store.*to.pictures);
    // The ant on the field keeps the direction it faces, or stays dead.
    for (int k = 1; k <= 16; ++k) {
        if (f.mies.picture == (store.*from.pictures)[k]->picture)
            f.mies.CopyPicture(*(store.*to.pictures)[k]);
    }
    const ui::Sprite& death = store.Get(to.death);
    if (f.mies.picture == store.Get(from.death).picture) f.mies.CopyPicture(death);
    f.hahmo_death.CopyPicture(death);
    f.Image1.CopyPicture(store.Get(to.icon));
    f.kesto.fill = to.bar;
    f.kesto.outline = to.barOutline;
    f.Shape1.fill = to.track;
}

}  // namespace

void ClearColours1Click(Game& g) {
    TForce& f = g.Force;
    f.ClearColours1.Checked = !f.ClearColours1.Checked;
    if (f.ClearColours1.Checked) {
        ShowColours(g, kDesignColours, kClearColours);
    } else {
        ShowColours(g, kClearColours, kDesignColours);
    }
}

}  // namespace hosti
