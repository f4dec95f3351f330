/*
 * Describes the main window as constant tables and turns them into the members of a TForce when
 * one is constructed. Each row ties a member to its name and starting values, and the constructor
 * hands the tables to the ui builders in turn: window, elements, timers, menu, cues, controls.
 * DesignCaption searches some of the same tables again, so a starting text can be looked up
 * without a window. The tables hold starting state only: game code later moves, shows and checks
 * the members themselves. Row order matters for the elements, since it is the drawing order, and
 * for the cues and the menu.
 */
#include "hosti/force.h"

#include "sotilas/directions.h"
#include "sotilas/pictures.h"
#include "ui/catalogue.h"
#include "ui/vkeys.h"

namespace hosti {
namespace {

using ui::Align;
using ui::Box;
using ui::Font;
using ui::Item;
using ui::kHidden;
using ui::kShown;
using ui::Pic;
using ui::Pics;
using ui::Rect;
using ui::Separator;
using ui::Text;
namespace colors = ui::colors;
using Catalogued = TForce;

// Only the colour varies between the labels that use this font; the height stays 13. The final
// false is the flag that ArialBold sets to true.
constexpr Font SystemFont(ui::Color color) {
    return Font{Font::Face::System, 13, color, false};
}
// Serves the four labels drawn over the play or beside the rank: 17 for peli_aika, voitetut and
// ylennys, 15 for arvo_nimi. The colour is fixed to white, so a label in another colour needs its
// own Font.
constexpr Font ArialBold(int pixels) {
    // Braces refuse an implicit narrowing of an int that is not a constant, so the size is
    // converted to 16 bits explicitly. The callers pass 15 and 17, far inside that range.
    return Font{Font::Face::Arial, static_cast<std::int16_t>(pixels), colors::White, true};
}

// Places of the numbered runs, parked off the field.
constexpr Rect SpareScenery(int k) {  // kuva7..kuva10
    // Subtracting 7, the first number of the run, puts kuva7 at left 240 and each next one 24
    // further, up to kuva10 at 312. The ground tiles end at 384, so a top of 408 lies below them.
    // If the run starts at another number, the 7 must change with it.
    return {240 + 24 * (k - 7), 408, 20, 20};
}
// The same 24 pixel spacing as SpareScenery, but counted from 6: este6 stands at left 216, este7
// at 240 and este10 at 312. Thus este7 to este10 share their left edges with kuva7 to kuva10, 16
// pixels higher. The top of 392 is still below the ground tiles, which end at 384.
constexpr Rect SpareBox(int k) {  // este6..este10
    return {216 + 24 * (k - 6), 392, 20, 20};
}
// The place depends on k alone, not on the table row that names the marker. That lets the markers
// be split over several rows, to give some a picture or to draw ant61 to ant70 later than the
// rest, without disturbing the grid.
constexpr Rect Marker(int k) {  // ant01..ant70, in rows of six
    // The remainder gives the column and the quotient the row, both from k - 1 because the
    // numbering starts at 1. ant01 lands at 592, 8 and ant06 at 672, 8; ant07 starts the next row
    // at 592, 24. ant70 has 69 = 11 * 6 + 3, so it lands at 640, 184. A step of 16 with a size of
    // 15 leaves one pixel between neighbours, and a left of 592 or more is right of the ground
    // tiles, which end at 512.
    return {592 + 16 * ((k - 1) % 6), 8 + 16 * ((k - 1) / 6), 15, 15};
}

// Every element of the main window at its design state, in drawing order, bottom to top: the
// dead-ant markers lie over the clouds, the title picture under the status display, and the
// ants, the beetle and the bee over every text.
// clang-format off
constexpr ui::Row<TForce> kElements[] = {
    Pic(UI_SPRITE(ground[2]), "ground2", {128, 0, 128, 128}),
    Pic(UI_SPRITE(ground[5]), "ground5", {256, 0, 128, 128}),
    Pic(UI_SPRITE(ground[1]), "ground1", {0, 0, 128, 128}),
    Pic(UI_SPRITE(ground[3]), "ground3", {0, 128, 128, 128}),
    Pic(UI_SPRITE(ground[4]), "ground4", {128, 128, 128, 128}),
    Pic(UI_SPRITE(ground[6]), "ground6", {256, 128, 128, 128}),
    Pic(UI_SPRITE(ground[7]), "ground7", {384, 0, 128, 128}),
    Pic(UI_SPRITE(ground[8]), "ground8", {384, 128, 128, 128}),
    Pic(UI_SPRITE(ground[9]), "ground9", {0, 256, 128, 128}),
    Pic(UI_SPRITE(ground[10]), "ground10", {128, 256, 128, 128}),
    Pic(UI_SPRITE(ground[11]), "ground11", {256, 256, 128, 128}),
    Pic(UI_SPRITE(ground[12]), "ground12", {384, 256, 128, 128}),

    Pic(UI_SPRITE(kolo[2]), "kolo2", {344, 216, 25, 25}, kHidden),
    Pic(UI_SPRITE(kolo[4]), "kolo4", {0, 232, 25, 25}, kHidden),
    Pic(UI_SPRITE(kolo[1]), "kolo", {144, 216, 25, 25}, kHidden).AutoSize(),
    Pic(UI_SPRITE(kolo[3]), "kolo3", {416, 272, 25, 25}, kHidden),

    Pic(UI_SPRITE(kuva[1]), "kuva1", {448, 136, 57, 113}, kHidden).AutoSize(),
    Pic(UI_SPRITE(este[1]), "este1", {368, 96, 25, 49}, kHidden),
    Pic(UI_SPRITE(kuva[3]), "kuva3", {436, 312, 64, 64}, kHidden).AutoSize(),
    Pic(UI_SPRITE(este[3]), "este3", {456, 324, 41, 53}, kHidden),
    Pic(UI_SPRITE(kuva[2]), "kuva2", {52, 60, 32, 32}, kHidden).AutoSize(),
    Pic(UI_SPRITE(este[2]), "este2", {56, 64, 25, 25}, kHidden),
    Pic(UI_SPRITE(hahmo_death), "hahmo_death", {568, 120, 19, 19}, kHidden)
        .Picture("hahmo_death"),
    Pics(UI_SPRITES(este), "este%d", 6, 10, SpareBox, kHidden),
    Pic(UI_SPRITE(kuva[4]), "kuva4", {136, 8, 113, 57}).AutoSize(),
    Pic(UI_SPRITE(kuva[5]), "kuva5", {392, 96, 96, 96}).AutoSize(),
    Pic(UI_SPRITE(kuva[6]), "kuva6", {392, 264, 105, 105}, kHidden).AutoSize(),
    Pics(UI_SPRITES(kuva), "kuva%d", 7, 10, SpareScenery, kHidden).AutoSize(),
    Pic(UI_SPRITE(este[4]), "este4", {456, 136, 57, 113}, kHidden),
    Pic(UI_SPRITE(este[5]), "este5", {400, 168, 105, 81}, kHidden),

    Pic(UI_SPRITE(luoti), "luoti", {552, 216, 3, 3}, kHidden).Picture("luoti"),
    Pic(UI_SPRITE(pullo[1]), "pullo1", {552, 224, 6, 6}, kHidden).Picture("pullo1"),
    Pic(UI_SPRITE(toxic[1]), "toxic1", {544, 232, 32, 32}, kHidden).Picture("tox1"),
    Pic(UI_SPRITE(toxic0[1]), "toxic01", {552, 192, 5, 5}, kHidden),
    Pic(UI_SPRITE(pullo[2]), "pullo2", {560, 224, 6, 6}, kHidden).Picture("pullo1"),
    Pic(UI_SPRITE(toxic[2]), "toxic2", {576, 216, 32, 32}, kHidden).Picture("tox1"),
    Pic(UI_SPRITE(pullo[3]), "pullo3", {568, 224, 6, 6}, kHidden).Picture("pullo1"),
    Pic(UI_SPRITE(toxic[3]), "toxic3", {608, 216, 32, 32}, kHidden).Picture("tox1"),
    Pic(UI_SPRITE(toxic0[2]), "toxic02", {552, 208, 5, 5}, kHidden),
    Pic(UI_SPRITE(toxic0[3]), "toxic03", {568, 208, 5, 5}, kHidden),

    // Four markers carry a picture; start-up copies them onto the others.
    Pics(UI_SPRITES(ant), "ant%02d", 1, 1, Marker, kHidden).Picture("ant01"),
    Pics(UI_SPRITES(ant), "ant%02d", 2, 18, Marker, kHidden),
    Pics(UI_SPRITES(ant), "ant%02d", 19, 19, Marker, kHidden).Picture("ant19"),
    Pics(UI_SPRITES(ant), "ant%02d", 20, 30, Marker, kHidden),
    Pics(UI_SPRITES(ant), "ant%02d", 31, 31, Marker, kHidden).Picture("ant31"),
    Pics(UI_SPRITES(ant), "ant%02d", 32, 42, Marker, kHidden),
    Pics(UI_SPRITES(ant), "ant%02d", 43, 43, Marker, kHidden).Picture("ant43"),
    Pics(UI_SPRITES(ant), "ant%02d", 44, 60, Marker, kHidden),

    // The title's name stands for the title screen, which waits for New Game (F2).
    Text(UI_LABEL(nimi), "nimi", {440, 416, 59, 16}, kShown, "TASSIK", SystemFont(colors::Red))
        .AsksFor(ui::VK_F1 + 1),
    Text(UI_LABEL(etene), "etene", {392, 496, 243, 16}, kHidden,
             "PRESS SPACEBAR to enter next level", SystemFont(colors::White))
        .Aligned(Align::Center).Fixed().AsksFor(ui::VK_SPACE),
    Text(UI_LABEL(gameover), "gameover", {392, 472, 210, 16}, kHidden,
             "PRESS SPACEBAR to play again", SystemFont(colors::White))
        .Aligned(Align::Center).Fixed().AsksFor(ui::VK_SPACE),
    Pic(UI_SPRITE(alkukuv), "alkukuv", {624, 344, 408, 241}).AutoSize().Picture("alkukuv"),
    Pic(UI_SPRITE(sokeri), "sokeri", {120, 392, 10, 9}),

    Text(UI_LABEL(ammutut), "ammutut", {32, 360, 20, 16}, kHidden, "x 0",
             SystemFont(colors::White)),
    Box(UI_BAR(Shape1), "Shape1", {8, 376, 120, 4}, kHidden, colors::Maroon),
    Box(UI_BAR(kesto), "kesto", {8, 376, 177, 4}, kHidden, colors::Red).Outline(colors::Maroon),
    Pic(UI_SPRITE(Image1), "Image1", {8, 352, 25, 25}, kHidden).Picture("Image1"),
    Pic(UI_SPRITE(Image2), "Image2", {64, 352, 11, 24}, kHidden).Picture("Image2"),
    Text(UI_LABEL(pullot), "pullot", {80, 360, 20, 16}, kHidden, "x 0",
             SystemFont(colors::White)),
    Text(UI_LABEL(l_nimi), "l_nimi", {440, 432, 53, 16}, kHidden, "The End",
             SystemFont(colors::Red)),
    Text(UI_LABEL(loading1), "loading1", {352, 392, 64, 16}, kHidden, "Loading...",
             SystemFont(colors::Red)),
    Text(UI_LABEL(peli_aika), "peli_aika", {176, 96, 81, 25}, kShown, "peli_aika",
             ArialBold(17)).Aligned(Align::Center).Fixed(),
    Text(UI_LABEL(voitetut), "voitetut", {176, 72, 73, 25}, kShown, "voitetut",
             ArialBold(17)).Aligned(Align::Center).Fixed(),
    Pic(UI_SPRITE(arvo), "arvo", {472, 344, 32, 32}, kHidden),
    Text(UI_LABEL(arvo_nimi), "arvo_nimi", {112, 360, 47, 18}, kHidden, "recruit",
             ArialBold(15)),
    Text(UI_LABEL(ylennys), "ylennys", {184, 120, 60, 19}, kHidden, "ylennys",
             ArialBold(17)).Aligned(Align::Center).Fixed(),
    Text(UI_LABEL(suom_arvo), "suom_arvo", {440, 448, 43, 16}, kHidden, "alokas",
             SystemFont(colors::Black)),
    Text(UI_LABEL(engl_arvo), "engl_arvo", {360, 448, 41, 16}, kHidden, "recruit",
             SystemFont(colors::Black)),
    Pics(UI_SPRITES(ant), "ant%02d", 61, 70, Marker, kHidden),

    Pic(UI_SPRITE(koppis), "koppis", {648, 216, 32, 32}, kHidden).AutoSize()
        .Picture("koppis"),
    Pic(UI_SPRITE(mies), "mies", {268, 260, 18, 18}, kHidden).Picture("p1")
        .Tag(sotilas::kNorth).Hint("Ant Vekku"),
    // The enemy slots wait parked right of the field.
    Pic(UI_SPRITE(enemy[2]), "enemy2", {704, 280, 19, 19}).Picture("s1").Tag(sotilas::kNorth),
    Pic(UI_SPRITE(enemy[4]), "enemy4", {576, 280, 19, 19}).Picture("s1").Tag(sotilas::kNorth),
    Pic(UI_SPRITE(enemy[8]), "enemy8", {624, 256, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(enemy[7]), "enemy7", {600, 256, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(enemy[6]), "enemy6", {576, 256, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(enemy[5]), "enemy5", {648, 256, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(enemy[3]), "enemy3", {676, 256, 19, 19}).Picture("s1").Tag(sotilas::kNorth),
    Pic(UI_SPRITE(enemy[1]), "enemy1", {704, 256, 19, 19}).Picture("s1").Tag(sotilas::kNorth),
    Pic(UI_SPRITE(enemy[12]), "enemy12", {680, 280, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(enemy[11]), "enemy11", {648, 280, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(enemy[10]), "enemy10", {624, 280, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(enemy[9]), "enemy9", {600, 280, 19, 19}).Picture("s1"),
    Pic(UI_SPRITE(bee1), "bee1", {176, 392, 29, 21}).Picture("bee1"),
};

// The menu bar `valikko`. Window Size is a desktop option of our own: whole-number zoom.
constexpr ui::MenuRow<TForce> kMenu[] = {
    Item(UI_ITEM(File1), "File1", 0, "Game"),
    Item(UI_ITEM(NewGame1), "NewGame1", 1, "New Game").Shortcut("F2"),
    Item(UI_ITEM(Playlevel1), "Playlevel1", 1, "Select Level"),
    Item(UI_ITEM(Level11), "Level11", 2, "Level 1"),
    Item(UI_ITEM(Level21), "Level21", 2, "Level 2"),
    Item(UI_ITEM(Level31), "Level31", 2, "Level 3"),
    Item(UI_ITEM(Level41), "Level41", 2, "Level 4"),
    Item(UI_ITEM(Level51), "Level51", 2, "Level 5"),
    Item(UI_ITEM(level61), "level61", 2, "Level 6").Disabled(),
    Separator(UI_ITEM(N1), "N1", 1),
    Item(UI_ITEM(ExitGame1), "ExitGame1", 1, "Exit Game"),

    Item(UI_ITEM(Options1), "Options1", 0, "Options"),
    Item(UI_ITEM(GameSpeed2), "GameSpeed2", 1, "Game Speed"),
    Item(UI_ITEM(normal1), "normal1", 2, "Normal").Radio().Checked(),
    Item(UI_ITEM(faster2), "faster2", 2, "Faster").Radio(),
    Item(UI_ITEM(fastest2), "fastest2", 2, "The Fastest").Radio(),
    Item(UI_ITEM(GameSpeed1), "GameSpeed1", 1, "Number of Ants"),
    Item(UI_ITEM(six_ants), "six_ants", 2, "6").Radio(),
    Item(UI_ITEM(ten_ants), "ten_ants", 2, "10").Radio().Checked(),
    Item(UI_ITEM(Languake1), "Languake1", 1, "Language"),
    Item(UI_ITEM(English1), "English1", 2, "English").Radio().Checked(),
    Item(UI_ITEM(Finnish1), "Finnish1", 2, "Finnish").Radio(),
    Item(UI_ITEM(WindowSize1), "WindowSize1", 1, "Window Size"),
    Item(UI_ITEM(size1x), "size1x", 2, "1x").Radio().Checked().Zoom(1),
    Item(UI_ITEM(size2x), "size2x", 2, "2x").Radio().Zoom(2),
    Item(UI_ITEM(size3x), "size3x", 2, "3x").Radio().Zoom(3),
    Item(UI_ITEM(sizeFull), "sizeFull", 2, "Full Screen").Radio().Shortcut("F11"),
    Item(UI_ITEM(Sound1), "Sound1", 1, "Sound").Checked(),
    Item(UI_ITEM(ClearColours1), "ClearColours1", 1, "Clear Colours"),

    Item(UI_ITEM(Help1), "Help1", 0, "Help"),
    Item(UI_ITEM(HowtoPlay1), "HowtoPlay1", 1, "How to Play").Shortcut("F1"),
    Separator(UI_ITEM(N2), "N2", 1),
    Item(UI_ITEM(About1), "About1", 1, "About..."),
};

// The last number is the timer's interval, so it also sets the pace of what the timer drives. Each
// kuoriain tick raises the beetle 5 pixels and moves its walk on by one phase, so changing that
// 100 alters its speed and the rhythm of its step sounds together. laajene is the one timer for
// all three clouds; its Tag, read through PuffingCloud, says which one grows.
constexpr ui::TimerRow<TForce> kTimers[] = {
    {UI_TIMER(sotilas_vasen), "sotilas_vasen", 100},
    {UI_TIMER(sotilas_oikea), "sotilas_oikea", 100},
    {UI_TIMER(laajene), "laajene", 10},
    {UI_TIMER(kuoriain), "kuoriain", 100},
};

// The order here is the order a listener learns the names in; the replay runner prints them.
constexpr ui::CueRow<TForce> kCues[] = {
    {UI_CUE(cue.acid), "acid"},     {UI_CUE(cue.mine), "mine"},   {UI_CUE(cue.cloud), "cloud"},
    {UI_CUE(cue.kill), "kill"},     {UI_CUE(cue.bite), "bite"},   {UI_CUE(cue.death), "death"},
    {UI_CUE(cue.won), "won"},       {UI_CUE(cue.sugar), "sugar"}, {UI_CUE(cue.bee), "bee"},
    {UI_CUE(cue.tunnel), "tunnel"}, {UI_CUE(cue.beetle), "beetle"},
};
using ui::ControlPlace;
// The keys here must agree with the AsksFor keys of the texts, because the two rows marked true
// are offered only while a text asks for them. nimi asks for VK_F1 + 1, which is F2, and etene and
// gameover ask for VK_SPACE. The New Game row also names the menu item NewGame1, whose shortcut is
// the same F2, so a new key has to be changed in all three places. Acid and Mine give no place and
// take the default of the row type.
constexpr ui::ControlRow<TForce> kControls[] = {
    {UI_CONTROL(walkForward), "walkForward", "Walk forward", "", ui::VK_UP, ControlPlace::Up},
    {UI_CONTROL(turnLeft), "turnLeft", "Turn left", "", ui::VK_LEFT, ControlPlace::Left},
    {UI_CONTROL(turnRight), "turnRight", "Turn right", "", ui::VK_RIGHT, ControlPlace::Right},
    {UI_CONTROL(walkBackward), "walkBackward", "Walk backward", "", ui::VK_DOWN, ControlPlace::Down},
    {UI_CONTROL(acidButton), "acidButton", "Acid", "Ctrl", ui::VK_CONTROL},
    {UI_CONTROL(mineButton), "mineButton", "Mine", "Shift", ui::VK_SHIFT},
    {UI_CONTROL(spaceButton), "spaceButton", "Space", "", ui::VK_SPACE, ControlPlace::Action, true},
    {UI_CONTROL(newGameButton), "newGameButton", "New Game", "", ui::VK_F1 + 1, ControlPlace::Action,
     true, UI_ITEM(NewGame1)},
};
// clang-format on

constexpr ui::WindowLook kWindow{.name = "Force",
                                 .caption = "Tassik",
                                 .screen = {203, 109, 512, 384},
                                 .color = colors::Green,
                                 .visible = kShown};

}  // namespace

// Runs while Game is being constructed, after its GameState but before the picture store and the
// two small windows, as the members are declared in that order. It therefore can use nothing of
// the Game. Work that needs the whole program belongs in FormCreate, which receives the Game.
TForce::TForce() {
    // The window's 512 by 384 is exactly the area of the ground tiles, four columns by three rows
    // of 128. The parked places in the element table count on this: a left of 512 or more, or a
    // top of 384 or more, is out of sight.
    ui::ApplyWindow(*this, kWindow);
    // FindPicture is passed in so that picture names in the rows, such as "s1" for all twelve
    // enemies, can be resolved without the ui code knowing the game's pictures. A row without a
    // picture name, such as a ground tile, has to be given its picture later.
    ui::BuildElements<TForce>(*this, kElements, sotilas::FindPicture);
    // A timer member needs a row in kTimers to receive its name and interval; declaring it in
    // TForce is not enough.
    ui::BuildTimers<TForce>(*this, kTimers);
    // The number in each menu row is its depth, so an item belongs under the nearest earlier row
    // that is one level shallower: Level11 at 2 under Playlevel1 at 1, under File1 at 0. The check
    // marks set here are live settings at once. English1 is checked, so Game::English returns
    // true, and six_ants is not, so RunFrame also steps the enemy slots above kAlwaysSlots.
    ui::BuildMenu<TForce>(*this, kMenu);
    // Each of the eleven members of Cues has its row in kCues. A new sound needs both, the member
    // for the game code to play and the row for its name.
    ui::BuildCues<TForce>(*this, kCues);
    // Comes after BuildMenu, so NewGame1, which the New Game button refers to, already has its
    // starting state.
    ui::BuildControls<TForce>(*this, kControls);
}

// Static and fed from the constant tables, so the answer stays the same after the play has changed
// a label. For example, "ammutut" gives "x 0" whatever count the label shows by then, and "Force"
// gives the window's "Tassik". A picture such as "ground2" has no caption, so callers must be
// ready for null.
const char* TForce::DesignCaption(std::string_view name) {
    // Timers and cues are left out because their rows hold no text besides the name. A further
    // table with captions would have to be passed here as well as built in the constructor.
    return ui::DesignCaption<TForce>(kWindow, kElements, kMenu, name, kControls);
}

}  // namespace hosti
