#pragma once

#include <cstdint>

#include "sotilas/movement_state.h"
#include "ui/element.h"

namespace sotilas {

// A direction 1..16 lives in a sprite's Tag: 1 is east and the numbers grow clockwise on
// screen (5 south, 9 west, 13 north).
inline constexpr std::int32_t kEast = 1;
inline constexpr std::int32_t kSouth = 5;
inline constexpr std::int32_t kWest = 9;
inline constexpr std::int32_t kNorth = 13;
// One turn anticlockwise of north: where a level reset leaves the ant and the drop facing.
inline constexpr std::int32_t kNorthNorthWest = 12;

// The table entry a forward step in direction d takes: d - 1, and 16 below 1.
int StepIndex(std::int32_t d);
// The table entry of the step opposite to direction d.
int OppositeStepIndex(std::int32_t d);
// The picture number 1..16 that shows an ant facing direction d (pictures run counter-clockwise
// from north).
int PictureOfDirection(std::int32_t d);

// Fills a step table of length `length` by the game's rule: entry i is the step for the angle
// i * 0.392 radians, each part truncated toward zero.
void BuildStepTable(int length, StepTable& dx, StepTable& dy);
void BuildPlayerSteps(MovementGroup& mv);
void BuildEnemySteps(MovementGroup& mv);
// The acid's table is kept with the weapons; its length lives with the other lengths.
void BuildAcidSteps(MovementGroup& mv, StepTable& acid_dx, StepTable& acid_dy);
void SetEnemyTuning(MovementGroup& mv, const ui::Sprite& target);
void SyncPlayerDirIndex(MovementGroup& mv, const ui::Sprite& s);

}  // namespace sotilas
