#pragma once

#include <QPoint>

#include <string>
#include <vector>

namespace paint {

// Where the game puts pictures in each level: the twelve ground tiles, the four holes and
// the scenery. The painters need it to paint holes and scenery onto the ground they lie on.
struct Placed {
    std::string picture;  // empty: a hole whose picture the level clears
    QPoint at;
};

struct LevelLayout {
    int number;
    std::string tiles[3][4];      // rows top to bottom, columns left to right
    std::vector<Placed> holes;    // in drawing order
    std::vector<Placed> scenery;  // in drawing order
};

const std::vector<LevelLayout>& Levels();
const LevelLayout& Level(int number);

// The place at which a picture used by several holes is painted to fit its ground.
struct HoleHome {
    std::string picture;
    int level;
    QPoint at;
};
const std::vector<HoleHome>& HoleHomes();

}  // namespace paint
