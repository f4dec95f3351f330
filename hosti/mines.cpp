#include "hosti/mines.h"

namespace hosti {

// TODO(owner): not written yet

void DropMine(Game&) {}
void TriggerMines(Game&) {}
void PoisonMarkerStep(Game&) {}
void laajeneTimer(Game&) {}

}  // namespace hosti
