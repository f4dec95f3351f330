/*
 * Builds the How To Play window from two constant tables, one for the window itself and one with a
 * row for each box, picture, text and button. The constructor applies the window's look and then
 * makes the elements from the rows, with sotilas::FindPicture as the lookup for the picture names.
 * DesignCaption answers from the same tables, so a caption edited there changes both the window
 * and the lookup. The ant count, mine count and health bar shown are fixed samples written into
 * the rows, not values read from a game. The OK button's handler only hides the window.
 */
#include "helpp/helppi.h"

#include "sotilas/pictures.h"
#include "ui/catalogue.h"

namespace helpp {
namespace {

namespace colors = ui::colors;
using ui::Align;
using ui::Box;
using ui::kShown;
using ui::Pic;
using ui::Text;
using Catalogued = Thelppi;

// Gives the rows one face and size, leaving just the colour to choose: black for headings and body
// text, maroon for the explanations, red for the warning. It is constexpr because kElements is
// built at compile time. The width estimates in the table assume size 13, so changing it here
// makes them stale: Label13 starts at 97 - 63 = 34 only because its text is taken to be 63 pixels
// wide. The type is spelt ui::Font because plain Font names this function.
constexpr ui::Font Font(ui::Color color) {
    return ui::Font{ui::Font::Face::System, 13, color, false};
}

// Labels that are not Fixed() take the size of their one-line text, which the shell measures.
// The widths given to those are estimates of the 13-pixel text; only a right-aligned one
// relies on its width, to keep its right edge.
// clang-format off
constexpr ui::Row<Thelppi> kElements[] = {
    // A white box with a black outline groups each part of the window.
    Box(UI_BAR(Shape4), "Shape4", {8, 8, 489, 81}, kShown, colors::White).Outline(colors::Black),
    Text(UI_LABEL(Label17), "Label17", {16, 16, 449, 65}, kShown,
         "Your mission is to help your red ant to escape form the hostile brown ants territory. "
         "The brown ants will bite if they catch you. You are allowed to enter to the next "
         "territory when you have eliminated all the enemies.",
         Font(colors::Black)).Fixed(),
    Text(UI_LABEL(Label1), "Label1", {8, 88, 107, 13}, kShown, "Keyboard controls:",
         Font(colors::Black)),

    Box(UI_BAR(Shape5), "Shape5", {8, 104, 489, 137}, kShown, colors::White).Outline(colors::Black),
    Pic(UI_SPRITE(Image5), "Image5", {16, 128, 32, 28}).Picture("help_shift"),
    Text(UI_LABEL(Label11), "Label11", {56, 128, 205, 13}, kShown,
         "(shift key) Drop an insecticide mine", Font(colors::Maroon)),
    Text(UI_LABEL(Label16), "Label16", {56, 144, 146, 13}, kShown, "Explodes when stepped on",
         Font(colors::Maroon)),
    Pic(UI_SPRITE(Image6), "Image6", {16, 168, 32, 28}).Picture("help_ctrl"),
    Text(UI_LABEL(Label10), "Label10", {56, 168, 121, 33}, kShown, "Spit acid",
         Font(colors::Maroon)).Fixed(),
    Text(UI_LABEL(Label3), "Label3", {320, 104, 57, 33}, kShown, "move forward",
         Font(colors::Maroon)).Aligned(Align::Center).Fixed(),
    Pic(UI_SPRITE(Image3), "Image3", {336, 136, 28, 28}).Picture("help_up"),
    Text(UI_LABEL(Label9), "Label9", {208, 160, 89, 33}, kShown, "rotate anticlockwise",
         Font(colors::Maroon)).Aligned(Align::Right).Fixed(),
    Pic(UI_SPRITE(Image1), "Image1", {304, 168, 28, 28}).Picture("help_left"),
    Pic(UI_SPRITE(Image4), "Image4", {336, 168, 28, 28}).Picture("help_down"),
    Pic(UI_SPRITE(Image2), "Image2", {368, 168, 28, 28}).Picture("help_right"),
    Text(UI_LABEL(Label4), "Label4", {400, 160, 93, 33}, kShown, "rotate clockwise",
         Font(colors::Maroon)).Fixed(),
    Text(UI_LABEL(Label8), "Label8", {312, 200, 81, 33}, kShown, "move backwards",
         Font(colors::Maroon)).Aligned(Align::Center).Fixed(),

    Text(UI_LABEL(Label2), "Label2", {8, 240, 110, 13}, kShown, "Status information:",
         Font(colors::Black)),
    Box(UI_BAR(Shape2), "Shape2", {8, 256, 489, 41}, kShown, colors::White).Outline(colors::Black),
    // Right edge at 97: "Ants killed:" is about 63 pixels wide.
    Text(UI_LABEL(Label13), "Label13", {97 - 63, 264, 63, 13}, kShown, "Ants killed:",
         Font(colors::Maroon)).Aligned(Align::Right),
    // The status display's own icons, with sample values.
    Pic(UI_SPRITE(Image7), "Image7", {96, 263, 25, 25}).Picture("Image1"),
    Text(UI_LABEL(ammutut), "ammutut", {128, 272, 23, 13}, kShown, "x 24", Font(colors::Black)),
    Text(UI_LABEL(Label14), "Label14", {163, 264, 110, 33}, kShown, "Insecticide mine:",
         Font(colors::Maroon)).Aligned(Align::Right).Fixed(),
    Pic(UI_SPRITE(Image8), "Image8", {280, 264, 11, 24}).Picture("Image2"),
    Text(UI_LABEL(pullot), "pullot", {296, 272, 17, 13}, kShown, "x 3", Font(colors::Black)),
    // Right edge at 393: "Health:" is about 41 pixels wide.
    Text(UI_LABEL(Label15), "Label15", {393 - 41, 264, 41, 13}, kShown, "Health:",
         Font(colors::Maroon)).Aligned(Align::Right),
    // A sample health bar: 73 of 89.
    Box(UI_BAR(Shape1), "Shape1", {400, 268, 89, 4}, kShown, colors::Maroon),
    Box(UI_BAR(kesto), "kesto", {400, 268, 73, 4}, kShown, colors::Red).Outline(colors::Maroon),

    Text(UI_LABEL(Label5), "Label5", {8, 304, 68, 13}, kShown, "IMPORTANT:", Font(colors::Red)),
    Text(UI_LABEL(Label7), "Label7", {8, 320, 489, 65}, kShown,
         "This game is designed for PC's which are equipped with Pentium processor and Windows "
         "95 operating system. The game requires at least 256 colors in order to show graphics "
         "correctly. Any other configuration is NOT supported.",
         Font(colors::Black)).Fixed(),

    ui::PushButton(UI_BUTTON(Button1), "Button1", {192, 392, 81, 25}, "OK"),
};
// clang-format on

constexpr ui::WindowLook kWindow{.name = "helppi",
                                 .caption = "How To Play",
                                 .screen = {88, 70, 505, 425},
                                 .color = colors::Silver,
                                 .visible = ui::kHidden,
                                 .alwaysOnTop = true};

}  // namespace

// Leaves the window built but hidden, as kWindow asks, so something else has to show it. The rows
// are laid out for its 505 by 425 size: the wide boxes end at 8 + 489 = 497 and the button at 392
// + 25 = 417, which leaves 8 pixels free at the right and at the bottom. Rows that grow past those
// edges need a larger size in kWindow.
Thelppi::Thelppi() {
    ui::ApplyWindow(*this, kWindow);
    // The rows name their pictures by text, such as "help_shift", so a renamed picture has to be
    // renamed in the table as well.
    ui::BuildElements<Thelppi>(*this, kElements, sotilas::FindPicture);
}

// Needs no window, being static and reading only the constant tables; a caption changed while the
// program runs is therefore not seen here. The name may be the window's or an element's: "helppi"
// gives "How To Play" and "Button1" gives "OK".
const char* Thelppi::DesignCaption(std::string_view name) {
    return ui::DesignCaption<Thelppi>(kWindow, kElements, {}, name);
}

// Hiding does not destroy anything: the window object and its elements stay as they are, so it can
// be shown again without being rebuilt.
void Button1Click(Thelppi& w) {
    w.Hide();
}

}  // namespace helpp
