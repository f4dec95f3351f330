#pragma once

// What the soak and the fuzz target hold the game to after every frame, and the fingerprint by
// which two runs are compared.

#include <cstdint>
#include <string>

#include "hosti/game.h"

namespace replay {

// The first rule the game's state breaks, in words; empty when every rule holds.
std::string CheckInvariants(const hosti::Game& g);

// A hash of every field of GameState (references by the name of what they refer to), of every
// element, timer and menu item of the main window and of the two small windows, of the clock's
// random generator. Two programs fed the same events hash the same.
std::uint64_t HashState(const hosti::Game& g, std::uint32_t clock_now);

}  // namespace replay
