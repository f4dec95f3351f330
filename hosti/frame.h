#pragma once

#include <cstdint>

#include "hosti/game.h"

namespace hosti {

// The frame budgets of the Game Speed items, in milliseconds.
inline constexpr std::int32_t kNormalBudget = 40;
inline constexpr std::int32_t kFasterBudget = 25;
inline constexpr std::int32_t kFastestBudget = 10;

// One frame: the idle handler of the main window. `done` is always set false, so the loop
// calls it again as soon as no message waits.
void RunFrame(Game& g, bool& done);
// Returns once more than `wait` milliseconds have passed since the call.
void WaitFrame(Game& g, std::int32_t wait);

}  // namespace hosti
