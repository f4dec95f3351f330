#include "hosti/menus.h"

namespace hosti {

// TODO(owner): not written yet

void NewGame1Click(Game&) {}
void Level11Click(Game&) {}
void Level21Click(Game&) {}
void Level31Click(Game&) {}
void Level41Click(Game&) {}
void Level51Click(Game&) {}
void ExitGame1Click(Game&) {}
void normal1Click(Game&) {}
void faster2Click(Game&) {}
void Fastest2Click(Game&) {}
void six_antsClick(Game&) {}
void ten_antsClick(Game&) {}
void HowtoPlay1Click(Game&) {}
void About1Click(Game&) {}
void WindowSizeClick(Game&, int) {}

}  // namespace hosti
