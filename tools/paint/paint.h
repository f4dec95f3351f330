#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <map>
#include <string>

namespace paint {

// "p" + std::to_string(k) trips GCC 12's -Wrestrict false alarm on operator+(const char*,
// string&&) in optimised builds; appending does not.
inline std::string Numbered(const char* prefix, int k) {
    std::string name(prefix);
    name += std::to_string(k);
    return name;
}

using Pictures = std::map<std::string, QImage>;

struct AntColours;

// The ant in the picture of direction 1..16 (1 faces north, counter-clockwise on), the dead
// ant lying on its back, and the ant of an icon `size` pixels square, turned by `angle`.
QImage AntPicture(const AntColours& colours, int k);
QImage DeadPicture(const AntColours& colours, int pose, double angle);
QImage AntIcon(int size, double angle, const AntColours& colours);

// Each painter adds its pictures to the set; later painters may use earlier pictures (the
// scenery is painted on the composed ground of its level).
void PaintSprites(Pictures& out);
void PaintGround(Pictures& out);
void PaintHoles(Pictures& out);
void PaintScenery(Pictures& out);
void PaintTitle(Pictures& out);
void PaintKeys(Pictures& out);
// The player's pictures again, under clear/, in colours that every kind of colour vision tells
// apart from the grounds and the enemies.
void PaintClearSprites(Pictures& out);

// Desktop icons of the given sizes, keyed by size.
std::map<int, QImage> PaintIcons();
QImage PaintMaskableIcon(int size);

// The 512x384 ground of level 1..5: its twelve tiles, specials included.
QImage LevelGround(const Pictures& pics, int level);
// A piece of a level's ground; parts beyond the field repeat its edge (the window clips
// them anyway).
QImage GroundCrop(const Pictures& pics, int level, const QRect& r);
// The ground with the holes and scenery at their places, as the level's first frame shows it.
QImage LevelView(const Pictures& pics, int level);

// Every picture at twice its size with its name, grouped, on a neutral background.
QImage ContactSheet(const Pictures& pics, const std::map<int, QImage>& icons);

}  // namespace paint
