#include "hosti/acid.h"

namespace hosti {

// TODO(owner): not written yet

void SpitAcid(Game&) {}
void AcidFlightStep(Game&) {}
void MoveAcid(Game&) {}
bool AcidOutOfRange(Game&) {
    return false;
}
void AcidHits(Game&) {}
void CheckEnemyHits(Game&) {}

}  // namespace hosti
