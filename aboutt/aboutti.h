#pragma once

#include <string_view>

#include "ui/element.h"

namespace aboutt {

// The About window: always on top, hidden until the menu shows it.
struct Taboutti : ui::Window {
    Taboutti();

    // The caption the window or an element of this name has at design time; null when none.
    static const char* DesignCaption(std::string_view name);

    ui::Bar Shape1;
    ui::Sprite Image1;
    ui::Label Label1;
    ui::Label Label6;
    ui::Label Label2;
    ui::Label Label3;
    ui::Label Label4;  // the author credit line
    ui::Label Label5;  // "Made in Finland", shown in English only
    ui::Button Button1;
};

// The OK button: hides the window.
void Button1Click(Taboutti& w);

}  // namespace aboutt
