#include "aboutt/aboutti.h"

#include "sotilas/pictures.h"
#include "ui/catalogue.h"

namespace aboutt {
namespace {

namespace colors = ui::colors;
using ui::kShown;
using ui::Text;
using Catalogued = Taboutti;

constexpr ui::Font kFont{ui::Font::Face::System, 13, colors::Black, false};

// Every label here sizes itself to its one-line text, which the shell measures; the widths
// given are estimates of the 13-pixel text.
// clang-format off
constexpr ui::Row<Taboutti> kElements[] = {
    // The red-ant icon in a white box.
    ui::Box(UI_BAR(Shape1), "Shape1", {8, 8, 32, 32}, kShown, colors::White).Outline(colors::Black),
    ui::Pic(UI_SPRITE(Image1), "Image1", {8, 8, 32, 32}).Picture("about_icon"),

    Text(UI_LABEL(Label1), "Label1", {48, 8, 44, 13}, kShown, "TASSIK", kFont),
    Text(UI_LABEL(Label6), "Label6", {48, 24, 68, 13}, kShown, "Version: 1.0", kFont),
    Text(UI_LABEL(Label2), "Label2", {48, 40, 63, 13}, kShown, "April 1998", kFont),
    Text(UI_LABEL(Label3), "Label3", {8, 64, 163, 13}, kShown, "Programming and graphics by ", kFont),
    Text(UI_LABEL(Label4), "Label4", {8, 80, 96, 13}, kShown, "the Tassik team,", kFont),
    Text(UI_LABEL(Label5), "Label5", {8, 104, 92, 13}, kShown, "Made in Finland", kFont),

    ui::PushButton(UI_BUTTON(Button1), "Button1", {72, 128, 81, 25}, "OK"),
};
// clang-format on

constexpr ui::WindowLook kWindow{.name = "aboutti",
                                 .caption = "About: TASSIK",
                                 .screen = {188, 361, 230, 162},
                                 .color = colors::Silver,  // the standard dialog background
                                 .visible = ui::kHidden,
                                 .alwaysOnTop = true};

}  // namespace

Taboutti::Taboutti() {
    ui::ApplyWindow(*this, kWindow);
    ui::BuildElements<Taboutti>(*this, kElements, sotilas::FindPicture);
}

const char* Taboutti::DesignCaption(std::string_view name) {
    return ui::DesignCaption<Taboutti>(kWindow, kElements, {}, name);
}

void Button1Click(Taboutti& w) {
    w.Hide();
}

}  // namespace aboutt
