#include "hosti/critters.h"

namespace hosti {

// TODO(owner): not written yet

void BeeStep(Game&) {}
void BeeDropsSugar(Game&) {}
void SugarStep(Game&) {}
void EatSugar(Game&) {}
void kuoriainTimer(Game&) {}

}  // namespace hosti
