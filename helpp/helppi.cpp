#include "helpp/helppi.h"

#include "sotilas/pictures.h"

namespace helpp {
namespace {

namespace colors = ui::colors;
using ui::Align;

using ui::Place;

// A white box with a black outline that groups a part of the window.
void Box(ui::Bar& b, const char* name, int left, int top, int width, int height) {
    Place(b, name, left, top, width, height);
    b.fill = colors::White;
    b.outlined = true;
    b.outline = colors::Black;
}

// Labels given a size keep it and break their text at spaces; the others take the size of their
// one-line text, which the shell measures. The widths given to those are estimates of the
// 13-pixel text; only a right-aligned one relies on its width, to keep its right edge.
void Text(ui::Label& l, const char* caption, ui::Color color, Align align, bool autoSize) {
    l.Caption = caption;
    l.font = ui::Font{ui::Font::Face::System, 13, color, false};
    l.alignment = align;
    l.AutoSize = autoSize;
}

void Picture(ui::Sprite& s, const char* picture) {
    s.SetPicture(sotilas::FindPicture(picture));
}

}  // namespace

Thelppi::Thelppi() {
    Name = "helppi";
    Caption = "How To Play";
    ScreenLeft = 88;
    ScreenTop = 70;
    ClientWidth = 505;
    ClientHeight = 425;
    color = colors::Silver;
    Visible = false;
    AlwaysOnTop = true;

    constexpr bool Fixed = false;
    constexpr bool Auto = true;

    Box(Shape4, "Shape4", 8, 8, 489, 81);
    Place(Label17, "Label17", 16, 16, 449, 65);
    Text(Label17,
         "Your mission is to help your red ant to escape form the hostile brown ants territory. "
         "The brown ants will bite if they catch you. You are allowed to enter to the next "
         "territory when you have eliminated all the enemies.",
         colors::Black, Align::Left, Fixed);
    Place(Label1, "Label1", 8, 88, 107, 13);
    Text(Label1, "Keyboard controls:", colors::Black, Align::Left, Auto);

    Box(Shape5, "Shape5", 8, 104, 489, 137);
    Place(Image5, "Image5", 16, 128, 32, 28);
    Picture(Image5, "help_shift");
    Place(Label11, "Label11", 56, 128, 205, 13);
    Text(Label11, "(shift key) Drop an insecticide mine", colors::Maroon, Align::Left, Auto);
    Place(Label16, "Label16", 56, 144, 146, 13);
    Text(Label16, "Explodes when stepped on", colors::Maroon, Align::Left, Auto);
    Place(Image6, "Image6", 16, 168, 32, 28);
    Picture(Image6, "help_ctrl");
    Place(Label10, "Label10", 56, 168, 121, 33);
    Text(Label10, "Spit acid", colors::Maroon, Align::Left, Fixed);
    Place(Label3, "Label3", 320, 104, 57, 33);
    Text(Label3, "move forward", colors::Maroon, Align::Center, Fixed);
    Place(Image3, "Image3", 336, 136, 28, 28);
    Picture(Image3, "help_up");
    Place(Label9, "Label9", 208, 160, 89, 33);
    Text(Label9, "rotate anticlockwise", colors::Maroon, Align::Right, Fixed);
    Place(Image1, "Image1", 304, 168, 28, 28);
    Picture(Image1, "help_left");
    Place(Image4, "Image4", 336, 168, 28, 28);
    Picture(Image4, "help_down");
    Place(Image2, "Image2", 368, 168, 28, 28);
    Picture(Image2, "help_right");
    Place(Label4, "Label4", 400, 160, 93, 33);
    Text(Label4, "rotate clockwise", colors::Maroon, Align::Left, Fixed);
    Place(Label8, "Label8", 312, 200, 81, 33);
    Text(Label8, "move backwards", colors::Maroon, Align::Center, Fixed);

    Place(Label2, "Label2", 8, 240, 110, 13);
    Text(Label2, "Status information:", colors::Black, Align::Left, Auto);
    Box(Shape2, "Shape2", 8, 256, 489, 41);
    // Right edge at 97: "Ants killed:" is about 63 pixels wide.
    Place(Label13, "Label13", 97 - 63, 264, 63, 13);
    Text(Label13, "Ants killed:", colors::Maroon, Align::Right, Auto);
    // The status display's own icons, with sample values.
    Place(Image7, "Image7", 96, 263, 25, 25);
    Picture(Image7, "Image1");
    Place(ammutut, "ammutut", 128, 272, 23, 13);
    Text(ammutut, "x 24", colors::Black, Align::Left, Auto);
    Place(Label14, "Label14", 163, 264, 110, 33);
    Text(Label14, "Insecticide mine:", colors::Maroon, Align::Right, Fixed);
    Place(Image8, "Image8", 280, 264, 11, 24);
    Picture(Image8, "Image2");
    Place(pullot, "pullot", 296, 272, 17, 13);
    Text(pullot, "x 3", colors::Black, Align::Left, Auto);
    // Right edge at 393: "Health:" is about 41 pixels wide.
    Place(Label15, "Label15", 393 - 41, 264, 41, 13);
    Text(Label15, "Health:", colors::Maroon, Align::Right, Auto);
    // A sample health bar: 73 of 89.
    Place(Shape1, "Shape1", 400, 268, 89, 4);
    Shape1.fill = colors::Maroon;
    Place(kesto, "kesto", 400, 268, 73, 4);
    kesto.fill = colors::Red;
    kesto.outlined = true;
    kesto.outline = colors::Maroon;

    Place(Label5, "Label5", 8, 304, 68, 13);
    Text(Label5, "IMPORTANT:", colors::Red, Align::Left, Auto);
    Place(Label7, "Label7", 8, 320, 489, 65);
    Text(Label7,
         "This game is designed for PC's which are equipped with Pentium processor and Windows "
         "95 operating system. The game requires at least 256 colors in order to show graphics "
         "correctly. Any other configuration is NOT supported.",
         colors::Black, Align::Left, Fixed);

    Place(Button1, "Button1", 192, 392, 81, 25);
    Button1.Caption = "OK";

    elements = {&Shape4,  &Label17, &Label1, &Shape5,  &Image5, &Label11, &Label16, &Image6,
                &Label10, &Label3,  &Image3, &Label9,  &Image1, &Image4,  &Image2,  &Label4,
                &Label8,  &Label2,  &Shape2, &Label13, &Image7, &ammutut, &Label14, &Image8,
                &pullot,  &Label15, &Shape1, &kesto,   &Label5, &Label7,  &Button1};
}

void Button1Click(Thelppi& w) {
    w.Hide();
}

}  // namespace helpp
