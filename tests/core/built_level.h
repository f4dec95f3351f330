#pragma once

// What a level's own builder lays out, read from the game in a program of its own. The level
// tables are held against what they must be once, in test_levels.cpp; a test that only needs
// a level's start, holes or ground reads them here, so that no second copy can drift.

#include <array>
#include <string>

#include "hosti/levels.h"
#include "program_fixture.h"

namespace testing_support {

struct BuiltLevel {
    struct Hole {
        int left, top;
        std::string picture;
    };
    int enemies_total = 0;
    std::string mines;  // the counter's caption
    int start_left = 0, start_top = 0;
    std::array<Hole, 5> holes{};          // kolo1..kolo4 at 1..4
    std::array<std::string, 13> tiles{};  // ground1..ground12 at 1..12
};

inline BuiltLevel Built(int level) {
    Program p;
    hosti::StartLevel(p.g(), level);
    const hosti::TForce& f = p.f();
    BuiltLevel b;
    b.enemies_total = p.gs().enemies_total;
    b.mines = f.pullot.Caption;
    b.start_left = f.mies.Left;
    b.start_top = f.mies.Top;
    for (int h = 1; h <= 4; ++h)
        b.holes[h] = {f.kolo[h].Left, f.kolo[h].Top, std::string(PictureName(f.kolo[h]))};
    for (int k = 1; k <= 12; ++k)
        b.tiles[k] = std::string(PictureName(f.ground[k]));
    return b;
}

}  // namespace testing_support
