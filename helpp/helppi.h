#pragma once

#include <string_view>

#include "ui/element.h"

namespace helpp {

// The How To Play window: always on top, hidden until the menu shows it, hidden again by its
// OK button or its close box; the game keeps running behind it.
struct Thelppi : ui::Window {
    Thelppi();

    // The caption the window or an element of this name has at design time; null when none.
    static const char* DesignCaption(std::string_view name);

    ui::Bar Shape4;
    ui::Label Label17;
    ui::Label Label1;
    ui::Bar Shape5;
    ui::Sprite Image5;
    ui::Label Label11;
    ui::Label Label16;
    ui::Sprite Image6;
    ui::Label Label10;
    ui::Label Label3;
    ui::Sprite Image3;
    ui::Label Label9;
    ui::Sprite Image1;
    ui::Sprite Image4;
    ui::Sprite Image2;
    ui::Label Label4;
    ui::Label Label8;
    ui::Label Label2;
    ui::Bar Shape2;
    ui::Label Label13;
    ui::Sprite Image7;
    ui::Label ammutut;
    ui::Label Label14;
    ui::Sprite Image8;
    ui::Label pullot;
    ui::Label Label15;
    ui::Bar Shape1;
    ui::Bar kesto;
    ui::Label Label5;
    ui::Label Label7;
    ui::Button Button1;
};

// The OK button: hides the window, which lives on until the program ends.
void Button1Click(Thelppi& w);

}  // namespace helpp
