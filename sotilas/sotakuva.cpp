#include "sotilas/sotakuva.h"

#include <cstdlib>
#include <string>

#include "sotilas/pictures.h"
#include "ui/catalogue.h"

namespace sotilas {
namespace {

// Never shown: the store only lends its pictures.
constexpr ui::WindowLook kWindow{.name = "sotakuva",
                                 .caption = "sotakuva",
                                 .screen = {191, 123, 563, 347},
                                 .visible = ui::kHidden};

// Appending, rather than "p" + std::to_string(k), keeps GCC 12's -Wrestrict false alarm on
// operator+(const char*, string&&) out of optimised builds.
std::string Numbered(const char* prefix, int k) {
    std::string name(prefix);
    name += std::to_string(k);
    return name;
}

}  // namespace

Tsotakuva::Tsotakuva() {
    ui::ApplyWindow(*this, kWindow);
    for (const ui::Picture& pic : AllPictures()) {
        if (count_ == store_.size()) std::abort();  // the store is sized for every picture
        ui::Sprite& sp = store_[count_++];
        sp.Name = std::string(pic.name);
        sp.Visible = false;
        sp.SetBounds(0, 0, pic.width, pic.height);
        sp.SetPicture(&pic);
    }
    for (int k = 1; k <= 16; ++k) {
        p[k] = &Get(Numbered("p", k));
        clear_p[k] = &Get(Numbered("clear/p", k));
        s[k] = &Get(Numbered("s", k));
    }
    for (int k = 1; k <= 9; ++k)
        tox[k] = &Get(Numbered("tox", k));
    for (int k = 1; k <= 3; ++k)
        koppis[k] = &Get(Numbered("koppis", k));
    soker = &Get("soker");
}

void Tsotakuva::FormCreate(MovementGroup& mv) {
    SetEnemyPictures(mv, s);
    SetPlayerPictures(mv, p);
}

const ui::Sprite& Tsotakuva::Get(std::string_view name) const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (store_[i].Name == name) return store_[i];
    }
    std::abort();
}

void SetPlayerPictures(MovementGroup& mv, const std::array<const ui::Sprite*, 17>& pics) {
    mv.player_pic = pics;
}

void SetEnemyPictures(MovementGroup& mv, const std::array<const ui::Sprite*, 17>& pics) {
    mv.enemy_pic = pics;
}

}  // namespace sotilas
