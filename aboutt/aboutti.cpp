#include "aboutt/aboutti.h"

#include "sotilas/pictures.h"

namespace aboutt {
namespace {

namespace colors = ui::colors;

using ui::Place;

// Every label here sizes itself to its one-line text, which the shell measures; the widths
// given are estimates of the 13-pixel text.
void Text(ui::Label& l, const char* caption) {
    l.Caption = caption;
    l.font = ui::Font{ui::Font::Face::System, 13, colors::Black, false};
    l.alignment = ui::Align::Left;
    l.AutoSize = true;
}

}  // namespace

Taboutti::Taboutti() {
    Name = "aboutti";
    Caption = "About: TASSIK";
    ScreenLeft = 188;
    ScreenTop = 361;
    ClientWidth = 230;
    ClientHeight = 162;
    color = colors::Silver;  // the standard dialog background
    Visible = false;
    AlwaysOnTop = true;

    // The red-ant icon in a white box.
    Place(Shape1, "Shape1", 8, 8, 32, 32);
    Shape1.fill = colors::White;
    Shape1.outlined = true;
    Shape1.outline = colors::Black;
    Place(Image1, "Image1", 8, 8, 32, 32);
    Image1.SetPicture(sotilas::FindPicture("about_icon"));

    Place(Label1, "Label1", 48, 8, 44, 13);
    Text(Label1, "TASSIK");
    Place(Label6, "Label6", 48, 24, 68, 13);
    Text(Label6, "Version: 1.0");
    Place(Label2, "Label2", 48, 40, 63, 13);
    Text(Label2, "April 1998");
    Place(Label3, "Label3", 8, 64, 163, 13);
    Text(Label3, "Programming and graphics by ");
    Place(Label4, "Label4", 8, 80, 96, 13);
    Text(Label4, "the Tassik team,");
    Place(Label5, "Label5", 8, 104, 92, 13);
    Text(Label5, "Made in Finland");

    Place(Button1, "Button1", 72, 128, 81, 25);
    Button1.Caption = "OK";

    elements = {&Shape1, &Image1, &Label1, &Label6, &Label2, &Label3, &Label4, &Label5, &Button1};
}

void Button1Click(Taboutti& w) {
    w.Hide();
}

}  // namespace aboutt
