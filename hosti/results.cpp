#include "hosti/results.h"

namespace hosti {

// TODO(owner): not written yet

void ShowResults(Game&) {}
void AwardRank(Game&) {}
void ShowFinnishRank(Game&) {}

}  // namespace hosti
