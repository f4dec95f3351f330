#pragma once

#include "hosti/game.h"

namespace hosti {

// The neutral state every level, the title screen and the closing screen are built on.
void ResetLevel(Game& g);
void ApplyLevelPictures(Game& g);
void ClearLayout(Game& g);
void ShowLoading(Game& g);
void HideLoading(Game& g);
void ShowLevelSprites(Game& g);

}  // namespace hosti
