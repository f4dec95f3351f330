/*
 * Holds one fixed table of picture descriptions, each a name, a width, a height and a kind, and
 * hands it out whole or one row at a time. The table is constexpr and has static storage, so
 * nothing needs to be set up first and a pointer to a row stays good for the whole run. The
 * Tsotakuva constructor walks the full span, makes one sprite per row and gives each sprite the
 * address of its row. It then looks up names such as p1, clear/p16, tox9 and soker, and aborts if
 * a row it asks for is gone.
 */
#include "sotilas/pictures.h"

#include <array>

namespace sotilas {
namespace {

constexpr auto Masked = ui::Picture::Kind::Masked;
// The kind is set row by row because size does not imply it: ant01 and kivi3 are both 32 by 32,
// yet the first is Masked and the second Opaque.
constexpr auto Opaque = ui::Picture::Kind::Opaque;

// clang-format off
constexpr std::array kPictures = std::to_array<ui::Picture>({
    // ants facing directions 1..16 (picture 1 faces north, numbers run counter-clockwise)
    {"p1", 32, 32, Masked},
    {"p2", 32, 32, Masked},
    {"p3", 32, 32, Masked},
    {"p4", 32, 32, Masked},
    {"p5", 32, 32, Masked},
    {"p6", 32, 32, Masked},
    {"p7", 32, 32, Masked},
    {"p8", 32, 32, Masked},
    {"p9", 32, 32, Masked},
    {"p10", 32, 32, Masked},
    {"p11", 32, 32, Masked},
    {"p12", 32, 32, Masked},
    {"p13", 32, 32, Masked},
    {"p14", 32, 32, Masked},
    {"p15", 32, 32, Masked},
    {"p16", 32, 32, Masked},
    {"s1", 32, 32, Masked},
    {"s2", 32, 32, Masked},
    {"s3", 32, 32, Masked},
    {"s4", 32, 32, Masked},
    {"s5", 32, 32, Masked},
    {"s6", 32, 32, Masked},
    {"s7", 32, 32, Masked},
    {"s8", 32, 32, Masked},
    {"s9", 32, 32, Masked},
    {"s10", 32, 32, Masked},
    {"s11", 32, 32, Masked},
    {"s12", 32, 32, Masked},
    {"s13", 32, 32, Masked},
    {"s14", 32, 32, Masked},
    {"s15", 32, 32, Masked},
    {"s16", 32, 32, Masked},
    {"hahmo_death", 32, 32, Masked},
    {"ant01", 32, 32, Masked},
    {"ant19", 32, 32, Masked},
    {"ant31", 32, 32, Masked},
    {"ant43", 32, 32, Masked},
    {"koppis", 32, 32, Masked},
    {"koppis1", 32, 32, Masked},
    {"koppis2", 32, 32, Masked},
    {"koppis3", 32, 32, Masked},
    {"bee1", 32, 32, Masked},
    {"soker", 32, 32, Masked},
    {"pullo1", 32, 32, Masked},
    {"tox1", 32, 32, Masked},
    {"tox2", 32, 32, Masked},
    {"tox3", 32, 32, Masked},
    {"tox4", 32, 32, Masked},
    {"tox5", 32, 32, Masked},
    {"tox6", 32, 32, Masked},
    {"tox7", 32, 32, Masked},
    {"tox8", 32, 32, Masked},
    {"tox9", 32, 32, Masked},
    {"Image1", 32, 32, Masked},
    {"Image2", 32, 32, Masked},
    {"luoti", 2, 2, Opaque},
    {"maa1", 128, 128, Opaque},
    {"maa2", 128, 128, Opaque},
    {"maa3", 128, 128, Opaque},
    {"maa4", 128, 128, Opaque},
    {"maa5", 128, 128, Opaque},
    {"maa02", 128, 128, Opaque},
    {"maa03", 128, 128, Opaque},
    {"maa04", 128, 128, Opaque},
    {"ground004", 128, 128, Opaque},
    {"lamppu1", 128, 128, Opaque},
    {"lamppu2", 128, 128, Opaque},
    {"kolo01", 25, 25, Opaque},
    {"kolo02", 25, 25, Opaque},
    {"kolo03", 25, 25, Opaque},
    {"kolo04", 25, 25, Opaque},
    {"kolo05", 25, 25, Opaque},
    {"kolo06", 25, 25, Opaque},
    {"kolo7", 25, 25, Opaque},
    {"kolo8", 25, 25, Opaque},
    {"kolo9", 25, 25, Opaque},
    {"kolo10", 25, 25, Opaque},
    {"kivi1", 32, 64, Opaque},
    {"kivi2", 64, 64, Opaque},
    {"kivi3", 32, 32, Opaque},
    {"kivi4", 32, 32, Opaque},
    {"kivi5", 32, 64, Opaque},
    {"kivi6", 64, 64, Opaque},
    {"kanto", 96, 96, Opaque},
    {"karahka", 128, 32, Opaque},
    {"scorp1", 144, 204, Opaque},
    {"hamburg", 96, 96, Opaque},
    {"kirja", 134, 171, Opaque},
    {"noutti", 142, 195, Opaque},
    {"kyna", 20, 144, Opaque},
    {"diski", 99, 105, Opaque},
    {"pullo", 128, 64, Opaque},
    {"pullo2", 128, 64, Opaque},
    {"pullo3", 63, 128, Opaque},
    {"alkukuv", 408, 241, Opaque},
    {"help_shift", 32, 28, Opaque},
    {"help_ctrl", 32, 28, Opaque},
    {"help_up", 28, 28, Opaque},
    {"help_left", 28, 28, Opaque},
    {"help_down", 28, 28, Opaque},
    {"help_right", 28, 28, Opaque},
    {"about_icon", 32, 32, Masked},
    // the player's pictures in clear colours, for Options > Clear Colours
    {"clear/p1", 32, 32, Masked},
    {"clear/p2", 32, 32, Masked},
    {"clear/p3", 32, 32, Masked},
    {"clear/p4", 32, 32, Masked},
    {"clear/p5", 32, 32, Masked},
    {"clear/p6", 32, 32, Masked},
    {"clear/p7", 32, 32, Masked},
    {"clear/p8", 32, 32, Masked},
    {"clear/p9", 32, 32, Masked},
    {"clear/p10", 32, 32, Masked},
    {"clear/p11", 32, 32, Masked},
    {"clear/p12", 32, 32, Masked},
    {"clear/p13", 32, 32, Masked},
    {"clear/p14", 32, 32, Masked},
    {"clear/p15", 32, 32, Masked},
    {"clear/p16", 32, 32, Masked},
    {"clear/hahmo_death", 32, 32, Masked},
    {"clear/Image1", 32, 32, Masked},
});
// clang-format on

}  // namespace

// The span views the table itself and copies nothing. Its length matters to Tsotakuva, whose store
// has 128 places: the 120 rows here leave room for 8 more, and a 129th would make its constructor
// abort.
std::span<const ui::Picture> AllPictures() {
    return kPictures;
}

// Searches from the top, since the rows are in no sorted order. Unlike Tsotakuva::Get, which
// aborts on an unknown name, this leaves the null for the caller to test.
const ui::Picture* FindPicture(std::string_view name) {
    // The loop variable must stay a reference: the address of a copy would dangle once the
    // function returned.
    for (const ui::Picture& p : kPictures) {
        // The whole text must match, case and zeros included, so maa2 and maa02 are two different
        // rows and kolo07 finds nothing although kolo7 exists.
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace sotilas
