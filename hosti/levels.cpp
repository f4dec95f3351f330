#include "hosti/levels.h"

namespace hosti {

// TODO(owner): not written yet

void StartLevel1(Game&) {}
void StartLevel2(Game&) {}
void StartLevel3(Game&) {}
void StartLevel4(Game&) {}
void StartLevel5(Game&) {}
void StartLevel(Game&, int) {}
void ShowTheEnd(Game&) {}

}  // namespace hosti
