#include "hosti/reset.h"

namespace hosti {

// TODO(owner): not written yet

void ResetLevel(Game&) {}
void ApplyLevelPictures(Game&) {}
void ClearLayout(Game&) {}
void ShowLoading(Game&) {}
void HideLoading(Game&) {}
void ShowLevelSprites(Game&) {}

}  // namespace hosti
