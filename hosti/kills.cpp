#include "hosti/kills.h"

namespace hosti {

// TODO(owner): not written yet

void KillEnemy(Game&, ui::Sprite&) {}
void PlaceAt(ui::Sprite&, const ui::Sprite&) {}
void LaunchBee(Game&) {}
void BiteStep(Game&) {}
void HazardZoneStep(Game&) {}
void KillPlayer(Game&) {}

}  // namespace hosti
