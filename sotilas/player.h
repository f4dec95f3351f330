#pragma once

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace sotilas {

void MovePlayerForward(MovementGroup& mv, ui::Sprite& s);
void SlidePlayer(MovementGroup& mv, ui::Sprite& s);
void MovePlayerBackward(MovementGroup& mv, ui::Sprite& s);
// A player-table step backwards with no test at all; the kill of an enemy uses it.
void KnockBack(const MovementGroup& mv, ui::Sprite& s);
void TurnPlayerRight(MovementGroup& mv, ui::Sprite& s);
void TurnPlayerLeft(MovementGroup& mv, ui::Sprite& s);
void ShowPlayerPicture(const MovementGroup& mv, ui::Sprite& s);

}  // namespace sotilas
