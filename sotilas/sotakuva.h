#pragma once

#include <array>
#include <string_view>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace sotilas {

// The picture store: a window that is never shown and whose sprites only lend their pictures
// to the sprites of the main window. It holds one sprite for every picture of the game.
struct Tsotakuva : ui::Window {
    Tsotakuva();

    // The store's create handler: hands the 32 ant pictures to the movement code.
    void FormCreate(MovementGroup& mv);

    // The stored sprite of that name. Every name the game asks for exists; asking for another
    // is a programming error caught by the tests.
    const ui::Sprite& Get(std::string_view name) const;

    std::array<const ui::Sprite*, 17> p{};        // p1..p16, the red ant by direction picture
    std::array<const ui::Sprite*, 17> clear_p{};  // clear/p1..clear/p16, in clear colours
    std::array<const ui::Sprite*, 17> s{};        // s1..s16, the brown ant
    std::array<const ui::Sprite*, 10> tox{};      // tox1..tox9, the poison cloud
    std::array<const ui::Sprite*, 4> koppis{};    // koppis1..koppis3, the walking beetle
    const ui::Sprite* soker = nullptr;

  private:
    std::array<ui::Sprite, 128> store_;
    std::size_t count_ = 0;
};

// Store the sixteen sprites, in direction order, as the picture tables.
void SetPlayerPictures(MovementGroup& mv, const std::array<const ui::Sprite*, 17>& pics);
void SetEnemyPictures(MovementGroup& mv, const std::array<const ui::Sprite*, 17>& pics);

}  // namespace sotilas
