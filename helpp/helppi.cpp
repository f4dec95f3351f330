#include "helpp/helppi.h"

namespace helpp {

Thelppi::Thelppi() {
    Name = "helppi";
    Caption = "How To Play";
    ClientWidth = 505;
    ClientHeight = 425;
    Visible = false;
    AlwaysOnTop = true;
}

}  // namespace helpp
