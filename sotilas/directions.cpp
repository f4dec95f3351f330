#include "sotilas/directions.h"

namespace sotilas {

// TODO(owner): not written yet

int StepIndex(std::int32_t) {
    return 0;
}
int OppositeStepIndex(std::int32_t) {
    return 0;
}
int PictureOfDirection(std::int32_t) {
    return 0;
}
void BuildStepTable(int, StepTable&, StepTable&) {}
void BuildPlayerSteps(MovementGroup&) {}
void BuildEnemySteps(MovementGroup&) {}
void BuildAcidSteps(MovementGroup&, StepTable&, StepTable&) {}
void SetEnemyTuning(MovementGroup&, const ui::Sprite&) {}
void SyncPlayerDirIndex(MovementGroup&, const ui::Sprite&) {}

}  // namespace sotilas
