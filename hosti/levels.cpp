#include "hosti/levels.h"

#include <cstdio>
#include <span>

#include "hosti/critters.h"
#include "hosti/reset.h"
#include "sotilas/directions.h"

namespace hosti {
namespace {

namespace colors = ui::colors;

struct Point {
    int left, top;
};

// A tile that differs from the level's base tile.
struct SpecialTile {
    int ground;           // number of the tile sprite, ground1..ground12
    const char* picture;  // store picture
};

// Obstacle n: the picture kuva<n> (which sizes itself to its picture) and the box este<n> the
// collision tests see. A box without a picture (level 5's lamp columns, level 4's slime) has a
// null picture.
struct Obstacle {
    int n;
    const char* picture;
    Point picture_at;
    Point box_at;
    int box_width, box_height;
};

// Which obstacle pictures a level shows, and how.
enum class ObstacleShow {
    LevelSprites,  // ShowLevelSprites: three holes, kuva1..kuva3 and the player
    OwnPictures,   // kuva1..kuva3 shown by the builder itself
    None,
};

// Levels 1 and 4 overrule one hole picture of their ground style.
enum class HoleFix {
    None,
    Kolo4Sand,  // kolo4 lies on a sand patch of the grass
    ClearKolo,  // kolo lies over the drain tile, which shows through
};

struct Layout {
    int level;
    int ground_style;
    const char* base_tile;
    ui::Color window_color;
    int enemies_total;
    int mines;
    ui::Color counter_color;  // font colour of ammutut and pullot
    Point player_start;
    bool fast_enemies;
    ObstacleShow obstacle_show;
    bool walls_off;  // the enemies forget the slime boxes of an earlier level 4
    bool all_holes;  // no level sprites to show three of the holes: all four are shown here
    HoleFix hole_fix;
    std::span<const SpecialTile> special_tiles;
    Point holes[4];  // kolo, kolo2, kolo3, kolo4
    std::span<const Obstacle> obstacles;
    std::span<const Obstacle> hazard_boxes;  // level 4 only, laid after the player
    int beetle_left;  // where the beetle waits to enter after a death; 0: where the reset left it
};

// Level 1: grass.
constexpr SpecialTile kTiles1[] = {
    {1, "maa03"},  // grass with a stream across the corner
    {4, "maa02"},  // grass with a sand patch
};
constexpr Obstacle kObstacles1[] = {
    // n  picture    picture at   box at      box size
    {1, "kivi5", {164, 40}, {168, 48}, 25, 49},   {2, "kivi4", {244, 204}, {248, 208}, 25, 25},
    {3, "kivi6", {244, 112}, {256, 116}, 41, 53}, {4, "karahka", {152, 288}, {160, 296}, 113, 17},
    {5, "kanto", {336, 192}, {344, 208}, 50, 50},
};

// Level 2: sand. Obstacle 5 stays parked.
constexpr Obstacle kObstacles2[] = {
    {1, "kivi1", {364, 88}, {368, 96}, 25, 49},
    {2, "kivi3", {52, 60}, {56, 64}, 25, 25},
    {3, "kivi2", {436, 312}, {456, 324}, 41, 53},
    {4, "scorp1", {136, 128}, {168, 176}, 89, 121},
};

// Level 3: a wooden table top.
constexpr Obstacle kObstacles3[] = {
    {1, "hamburg", {56, 224}, {64, 232}, 81, 81}, {2, "noutti", {216, 152}, {224, 168}, 121, 169},
    {3, "kirja", {0, 0}, {8, 8}, 113, 153},       {4, "kyna", {424, 192}, {424, 192}, 17, 145},
    {5, "diski", {408, 8}, {424, 8}, 81, 89},
};

// Level 4: a bathroom floor. Obstacles 4 and 5 stay parked.
constexpr SpecialTile kTiles4[] = {
    {6, "maa04"},      // a drain grate
    {1, "ground004"},  // green slime puddles
    {4, "ground004"}, {7, "ground004"}, {12, "ground004"},
};
constexpr Obstacle kObstacles4[] = {
    {1, "pullo", {128, 0}, {136, 0}, 113, 57},       // hangs in from the top edge
    {2, "pullo2", {0, 320}, {8, 328}, 113, 57},      // rises from the bottom edge
    {3, "pullo3", {448, 128}, {456, 136}, 57, 113},  // reaches in from the right edge
};
// The slime puddles: boxes with no picture of their own, hazard zones for the player and walls
// for the enemies.
constexpr Obstacle kSlime4[] = {
    {6, nullptr, {}, {8, 8}, 110, 105},      // on ground1
    {7, nullptr, {}, {144, 144}, 97, 97},    // on ground4
    {8, nullptr, {}, {400, 8}, 105, 105},    // on ground7
    {9, nullptr, {}, {400, 272}, 105, 105},  // on ground12
};

// Level 5: a brick wall with a lamp two tiles high in the left and the right column.
constexpr SpecialTile kTiles5[] = {
    {1, "lamppu2"},  // the lamps' fittings
    {7, "lamppu2"},
    {3, "lamppu1"},  // the lit lamps below them
    {8, "lamppu1"},
};
constexpr Obstacle kObstacles5[] = {
    {1, nullptr, {}, {0, 0}, 113, 249},
    {2, nullptr, {}, {400, 0}, 113, 249},
};

// clang-format off
constexpr Layout kLevel1{
    .level = 1, .ground_style = 2, .base_tile = "maa2", .window_color = colors::Green,
    .enemies_total = 30, .mines = 3, .counter_color = colors::White,
    .player_start = {248, 352}, .fast_enemies = false,
    .obstacle_show = ObstacleShow::LevelSprites, .walls_off = true, .all_holes = false,
    .hole_fix = HoleFix::Kolo4Sand, .special_tiles = kTiles1,
    .holes = {{72, 294}, {392, 304}, {344, 80}, {182, 184}},
    .obstacles = kObstacles1, .hazard_boxes = {}, .beetle_left = 0};

constexpr Layout kLevel2{
    .level = 2, .ground_style = 1, .base_tile = "maa1", .window_color = colors::Olive,
    .enemies_total = 40, .mines = 2, .counter_color = colors::Black,
    .player_start = {248, 352}, .fast_enemies = false,
    .obstacle_show = ObstacleShow::LevelSprites, .walls_off = true, .all_holes = false,
    .hole_fix = HoleFix::None, .special_tiles = {},
    .holes = {{212, 100}, {78, 260}, {424, 168}, {288, 326}},
    .obstacles = kObstacles2, .hazard_boxes = {}, .beetle_left = 0};

constexpr Layout kLevel3{
    .level = 3, .ground_style = 3, .base_tile = "maa3", .window_color = colors::Olive,
    .enemies_total = 50, .mines = 1, .counter_color = colors::Black,
    .player_start = {268, 352}, .fast_enemies = false,
    .obstacle_show = ObstacleShow::LevelSprites, .walls_off = true, .all_holes = false,
    .hole_fix = HoleFix::None, .special_tiles = {},
    .holes = {{8, 248}, {480, 272}, {328, 40}, {232, 352}},
    .obstacles = kObstacles3, .hazard_boxes = {}, .beetle_left = 0};

constexpr Layout kLevel4{
    .level = 4, .ground_style = 4, .base_tile = "maa4", .window_color = colors::Green,
    .enemies_total = 60, .mines = 0, .counter_color = colors::Black,
    .player_start = {248, 352}, .fast_enemies = false,
    .obstacle_show = ObstacleShow::OwnPictures, .walls_off = false, .all_holes = true,
    .hole_fix = HoleFix::ClearKolo, .special_tiles = kTiles4,
    .holes = {{312, 184}, {1, 232}, {256, 0}, {128, 360}},
    .obstacles = kObstacles4, .hazard_boxes = kSlime4, .beetle_left = kBeetleLeftLevel4};

// extra_walls_on is left as it was: este6..este9 are parked off the field here.
constexpr Layout kLevel5{
    .level = 5, .ground_style = 5, .base_tile = "maa5", .window_color = colors::Green,
    .enemies_total = 70, .mines = 3, .counter_color = colors::Black,
    .player_start = {248, 235}, .fast_enemies = true,
    .obstacle_show = ObstacleShow::None, .walls_off = false, .all_holes = true,
    .hole_fix = HoleFix::None, .special_tiles = kTiles5,
    .holes = {{92, 316}, {348, 60}, {138, 60}, {473, 317}},
    .obstacles = kObstacles5, .hazard_boxes = {}, .beetle_left = 0};
// clang-format on

void PlaceBox(TForce& f, const Obstacle& o) {
    f.este[o.n].SetBounds(o.box_at.left, o.box_at.top, o.box_width, o.box_height);
}

// Every level start takes the same steps in the same order; only the constants are the level's.
// The order matters where a later step overrules an earlier one: special tiles and hole pictures
// replace what the ground style gave, and the player's picture and place come after the reset.
void BuildLevel(Game& g, const Layout& L) {
    GameState& gs = g.gs;
    TForce& f = g.Force;
    const sotilas::Tsotakuva& store = g.sotakuva;

    // The loading label is up while the level is being laid out.
    ShowLoading(g);
    ClearLayout(g);
    ResetLevel(g);

    f.color = L.window_color;

    if (L.fast_enemies) gs.fast_enemies = true;

    // All twelve tiles show the base tile, the holes the pictures of the style.
    f.ground[1].CopyPicture(store.Get(L.base_tile));
    f.GroundStyle() = L.ground_style;
    ApplyLevelPictures(g);

    // An obstacle picture sizes itself to its picture.
    for (const Obstacle& o : L.obstacles) {
        if (o.picture != nullptr) f.kuva[o.n].CopyPicture(store.Get(o.picture));
    }
    switch (L.obstacle_show) {
        case ObstacleShow::LevelSprites:
            ShowLevelSprites(g);
            break;
        case ObstacleShow::OwnPictures:
            f.kuva[1].Visible = true;
            f.kuva[2].Visible = true;
            f.kuva[3].Visible = true;
            break;
        case ObstacleShow::None:
            break;
    }
    if (L.walls_off) gs.extra_walls_on = false;

    for (const SpecialTile& t : L.special_tiles)
        f.ground[t.ground].CopyPicture(store.Get(t.picture));
    switch (L.hole_fix) {
        case HoleFix::Kolo4Sand:
            f.kolo[4].CopyPicture(store.Get("kolo02"));
            break;
        case HoleFix::ClearKolo:
            f.kolo[1].ClearPicture();
            break;
        case HoleFix::None:
            break;
    }
    f.kolo[4].Visible = true;
    if (L.all_holes) {
        for (int k = 1; k <= 4; ++k)
            f.kolo[k].Visible = true;
    }
    for (int k = 1; k <= 4; ++k) {
        f.kolo[k].Left = static_cast<std::int16_t>(L.holes[k - 1].left);
        f.kolo[k].Top = static_cast<std::int16_t>(L.holes[k - 1].top);
    }
    for (const Obstacle& o : L.obstacles) {
        if (o.picture != nullptr) {
            f.kuva[o.n].Left = static_cast<std::int16_t>(o.picture_at.left);
            f.kuva[o.n].Top = static_cast<std::int16_t>(o.picture_at.top);
        }
        PlaceBox(f, o);
    }

    // The health bar starts full at the level's health.
    gs.enemies_total = static_cast<std::int8_t>(L.enemies_total);
    f.kesto.Width = gs.health;
    gs.game_on = true;
    gs.level = static_cast<std::uint8_t>(L.level);

    // Picture 1 is the ant facing north, in the colours in force.
    f.mies.CopyPicture(*gs.player_pic[1]);
    f.mies.Tag = sotilas::kNorth;

    // Every cloud grows from its first picture again.
    for (int k = 1; k <= 3; ++k)
        f.toxic[k].CopyPicture(*store.tox[1]);

    gs.mines_left = static_cast<std::int8_t>(L.mines);
    gs.mines_max = static_cast<std::int8_t>(L.mines);
    char caption[8];
    std::snprintf(caption, sizeof caption, "x %d", L.mines);
    f.pullot.Caption = caption;

    // The counters take a colour that reads on the level's ground.
    f.ammutut.font.color = L.counter_color;
    f.pullot.font.color = L.counter_color;

    f.mies.Left = static_cast<std::int16_t>(L.player_start.left);
    f.mies.Top = static_cast<std::int16_t>(L.player_start.top);
    f.mies.Visible = true;
    gs.game_on = true;

    // The slime puddles are walls for the enemies only; the player walks in and gets hurt.
    if (!L.hazard_boxes.empty()) {
        for (const Obstacle& o : L.hazard_boxes)
            PlaceBox(f, o);
        gs.extra_walls_on = true;
    }
    if (L.beetle_left != 0) f.koppis.Left = static_cast<std::int16_t>(L.beetle_left);

    sotilas::SyncPlayerDirIndex(gs, f.mies);

    // The level's clock starts only once the level has been drawn.
    f.Redraw();
    HideLoading(g);
    gs.level_start_time = static_cast<std::int32_t>(g.Tick());
}

}  // namespace

void StartLevel1(Game& g) {
    BuildLevel(g, kLevel1);
}
void StartLevel2(Game& g) {
    BuildLevel(g, kLevel2);
}
void StartLevel3(Game& g) {
    BuildLevel(g, kLevel3);
}
void StartLevel4(Game& g) {
    BuildLevel(g, kLevel4);
}
void StartLevel5(Game& g) {
    BuildLevel(g, kLevel5);
}

void StartLevel(Game& g, int level) {
    switch (level) {
        case 1:
            StartLevel1(g);
            break;
        case 2:
            StartLevel2(g);
            break;
        case 3:
            StartLevel3(g);
            break;
        case 4:
            StartLevel4(g);
            break;
        case 5:
            StartLevel5(g);
            break;
        default:
            break;
    }
}

void ShowTheEnd(Game& g) {
    GameState& gs = g.gs;
    TForce& f = g.Force;

    ClearLayout(g);
    ResetLevel(g);

    // Changed rectangles are filled with the window colour again.
    f.Opaque = false;

    f.color = colors::Black;
    gs.game_on = false;

    f.l_nimi.Left = 210;
    f.l_nimi.Top = 70;
    f.l_nimi.Visible = true;
    f.alkukuv.Left = 48;
    f.alkukuv.Top = 128;
    f.alkukuv.Visible = true;

    f.Image1.Visible = false;
    f.Image2.Visible = false;
    f.kesto.Visible = false;
    f.Shape1.Visible = false;
    f.ammutut.Visible = false;
    f.pullot.Visible = false;

    gs.moving_forward = false;
    gs.moving_backward = false;
    gs.bee_flying = false;
    f.sokeri.Left = -200;

    // The tiles stay visible but empty: the window shows black behind the label and picture.
    for (int k = 1; k <= 12; ++k)
        f.ground[k].ClearPicture();

    // The reset gave the spawn a fresh quota while the last level's holes are still visible
    // (only parked), so the first frame would let an ant out of a parked hole and the
    // separation pull it onto the closing screen. A closing screen has no holes.
    for (int k = 1; k <= 4; ++k)
        f.kolo[k].Visible = false;
}

}  // namespace hosti
