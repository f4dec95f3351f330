#include "aboutt/aboutti.h"

namespace aboutt {

Taboutti::Taboutti() {
    Name = "aboutti";
    Caption = "About: TASSIK";
    ClientWidth = 230;
    ClientHeight = 162;
    Visible = false;
    AlwaysOnTop = true;
}

}  // namespace aboutt
