#include "hosti/keys.h"

namespace hosti {

// TODO(owner): not written yet

void FormKeyDown(Game&, int) {}
void FormKeyUp(Game&, int) {}
void sotilas_vasenTimer(Game&) {}
void sotilas_oikeaTimer(Game&) {}

}  // namespace hosti
