#pragma once

#include "hosti/game.h"

namespace hosti {

void NewGame1Click(Game& g);
void Level11Click(Game& g);
void Level21Click(Game& g);
void Level31Click(Game& g);
void Level41Click(Game& g);
void Level51Click(Game& g);
void ExitGame1Click(Game& g);
void normal1Click(Game& g);
void faster2Click(Game& g);
void Fastest2Click(Game& g);
void six_antsClick(Game& g);
void ten_antsClick(Game& g);
void HowtoPlay1Click(Game& g);
void About1Click(Game& g);
// Window Size: 1, 2 or 3 times the design size; changes nothing in the play.
void WindowSizeClick(Game& g, int scale);
// Full Screen, and F11 from anywhere: fills the screen, or goes back to the size before.
void sizeFullClick(Game& g);
// Sound on and off; what is playing stops at once, and the play does not see it.
void Sound1Click(Game& g);

}  // namespace hosti
