#pragma once

#include "hosti/game.h"

namespace hosti {

void StartLevel1(Game& g);
void StartLevel2(Game& g);
void StartLevel3(Game& g);
void StartLevel4(Game& g);
void StartLevel5(Game& g);
// The builder of level 1..5.
void StartLevel(Game& g, int level);
void ShowTheEnd(Game& g);

}  // namespace hosti
