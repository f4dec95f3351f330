/*
 * Holds the fixed layout tables of the five levels and, for each hole picture, the one spot whose
 * ground it is painted on. PaintHoles walks the second table, crops 25x25 pixels of ground at each
 * spot and paints the hole over them. The two tables repeat the same coordinates by hand, so a
 * hole moved in one has to be moved in the other, or its edge is blended with ground from the old
 * place.
 */
#include "levels.h"

namespace paint {

// clang-format off
const std::vector<LevelLayout>& Levels() {
    // Entries must stay in level order without gaps, since Level() finds them by position and
    // doesn't look at the number stored first in each.
    static const std::vector<LevelLayout> levels = {
        {1,
         {{"maa03", "maa2", "maa2", "maa2"},
          {"maa2", "maa02", "maa2", "maa2"},
          {"maa2", "maa2", "maa2", "maa2"}},
         // kolo2, kolo4, kolo, kolo3
         {{"kolo05", {392, 304}}, {"kolo02", {182, 184}}, {"kolo04", {72, 294}}, {"kolo06", {344, 80}}},
         // kuva1, kuva3, kuva2, kuva4, kuva5
         {{"kivi5", {164, 40}}, {"kivi6", {244, 112}}, {"kivi4", {244, 204}},
          {"karahka", {152, 288}}, {"kanto", {336, 192}}}},
        {2,
         {{"maa1", "maa1", "maa1", "maa1"},
          {"maa1", "maa1", "maa1", "maa1"},
          {"maa1", "maa1", "maa1", "maa1"}},
         {{"kolo02", {78, 260}}, {"kolo01", {288, 326}}, {"kolo01", {212, 100}}, {"kolo03", {424, 168}}},
         {{"kivi1", {364, 88}}, {"kivi2", {436, 312}}, {"kivi3", {52, 60}}, {"scorp1", {136, 128}}}},
        {3,
         {{"maa3", "maa3", "maa3", "maa3"},
          {"maa3", "maa3", "maa3", "maa3"},
          {"maa3", "maa3", "maa3", "maa3"}},
         {{"kolo7", {480, 272}}, {"kolo7", {232, 352}}, {"kolo7", {8, 248}}, {"kolo7", {328, 40}}},
         {{"hamburg", {56, 224}}, {"kirja", {0, 0}}, {"noutti", {216, 152}}, {"kyna", {424, 192}},
          {"diski", {408, 8}}}},
        {4,
         {{"ground004", "maa4", "maa4", "ground004"},
          {"maa4", "ground004", "maa04", "maa4"},
          {"maa4", "maa4", "maa4", "ground004"}},
         {{"kolo9", {1, 232}}, {"kolo9", {128, 360}}, {"", {312, 184}}, {"kolo8", {256, 0}}},
         {{"pullo", {128, 0}}, {"pullo3", {448, 128}}, {"pullo2", {0, 320}}}},
        {5,
         {{"lamppu2", "maa5", "maa5", "lamppu2"},
          {"lamppu1", "maa5", "maa5", "lamppu1"},
          {"maa5", "maa5", "maa5", "maa5"}},
         {{"kolo10", {348, 60}}, {"kolo10", {473, 317}}, {"kolo10", {92, 316}}, {"kolo10", {138, 60}}},
         {}},
    };
    return levels;
}

// A picture used at several places, such as kolo10 with four in level 5, gets one row here, and
// its other places show that same painting. Each name also needs an entry in PaintHoles' looks,
// whose at() throws otherwise.
const std::vector<HoleHome>& HoleHomes() {
    static const std::vector<HoleHome> homes = {
        {"kolo01", 2, {212, 100}}, {"kolo02", 2, {78, 260}},  {"kolo03", 2, {424, 168}},
        {"kolo04", 1, {72, 294}},  {"kolo05", 1, {392, 304}}, {"kolo06", 1, {344, 80}},
        {"kolo7", 3, {328, 40}},   {"kolo8", 4, {256, 0}},    {"kolo9", 4, {128, 360}},
        {"kolo10", 5, {92, 316}},
    };
    return homes;
}
// clang-format on

const LevelLayout& Level(int number) {
    // Level 1 is index 0. Number 0 becomes -1, which wraps to a huge size_t, so at() throws
    // std::out_of_range for it just as for 6.
    return Levels().at(static_cast<size_t>(number - 1));
}

}  // namespace paint
