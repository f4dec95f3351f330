#include "sotilas/player.h"

namespace sotilas {

// TODO(owner): not written yet

void MovePlayerForward(MovementGroup&, ui::Sprite&) {}
void SlidePlayer(MovementGroup&, ui::Sprite&) {}
void MovePlayerBackward(MovementGroup&, ui::Sprite&) {}
void KnockBack(const MovementGroup&, ui::Sprite&) {}
void TurnPlayerRight(MovementGroup&, ui::Sprite&) {}
void TurnPlayerLeft(MovementGroup&, ui::Sprite&) {}
void ShowPlayerPicture(const MovementGroup&, ui::Sprite&) {}

}  // namespace sotilas
