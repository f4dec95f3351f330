/*
 * Decides whether sprites touch and whether a proposed step would hit an obstacle or leave the
 * window, and fills the registries those tests read. PlayerBlocked follows the stored pointers
 * without a null test, so SetPlayerWalls has to run before the player moves. The registries keep
 * addresses, so the registered sprites and window must outlive their use.
 */
#include "sotilas/collisions.h"

#include "sotilas/directions.h"

namespace sotilas {
namespace {

// Rectangles live in 16-bit coordinates and every sum wraps like one.
std::int16_t Sum(int a, int b) {
    // The sum is made as an int and then narrowed: 32760 + 10 becomes -32766.
    return static_cast<std::int16_t>(a + b);
}

}  // namespace

bool Touches(const ui::Element& a, const ui::Element& b) {
    // With a at Left 0 and Width 32, b at Left 32 still touches; at Left 33 it does not.
    if (Sum(a.Left, a.Width) < b.Left) return false;
    if (Sum(b.Left, b.Width) < a.Left) return false;
    if (Sum(a.Top, a.Height) < b.Top) return false;
    if (Sum(b.Top, b.Height) < a.Top) return false;
    return true;
}

bool OverlapAfterMove(const ui::Element& a, const ui::Element& b, std::int16_t dx,
                      std::int16_t dy) {
    if (Sum(Sum(a.Left, a.Width), dx) < b.Left) return false;
    if (Sum(b.Left, b.Width) < Sum(a.Left, dx)) return false;
    if (Sum(Sum(a.Top, a.Height), dy) < b.Top) return false;
    if (Sum(b.Top, b.Height) < Sum(a.Top, dy)) return false;
    return true;
}

bool LeavesField(const ui::Element& a, const ui::Window& w, std::int16_t dx, std::int16_t dy) {
    if (Sum(a.Left, dx) < 0) return true;
    // Ending flush with the edge is allowed: Left 563, Width 32 and dx 5 reach 600, which fits a
    // ClientWidth of 600.
    if (Sum(Sum(a.Left, a.Width), dx) > w.ClientWidth) return true;
    if (Sum(a.Top, dy) < 0) return true;
    if (Sum(Sum(a.Top, a.Height), dy) > w.ClientHeight) return true;
    return false;
}

bool PlayerBlocked(const MovementGroup& mv, const ui::Element& s, std::int16_t dx,
                   std::int16_t dy) {
    if (LeavesField(s, *mv.player_field, dx, dy)) return true;
    for (int k = 1; k <= 5; ++k)
        if (OverlapAfterMove(s, *mv.player_walls[k], dx, dy)) return true;
    return false;
}

void SetPlayerWalls(MovementGroup& mv, const std::array<ui::Sprite*, 14>& refs,
                    const ui::Window& field) {
    // Only the first five obstacles stop the player; the rest of the list is not kept.
    for (int k = 1; k <= 5; ++k)
        mv.player_walls[k] = refs[k - 1];
    mv.player_field = &field;
    // The length comes first because BuildPlayerSteps reads it; entry 16 then becomes (5, 0).
    mv.player_step = 6;
    BuildPlayerSteps(mv);
    mv.player_dir_index = 13;
}

void SetEnemyWalls(MovementGroup& mv, const std::array<ui::Sprite*, 24>& refs,
                   const ui::Window& field) {
    // este10, enemy11 and enemy12 (refs 10, 21, 22) stay out: nothing collides with them.
    for (int k = 1; k <= 9; ++k)
        mv.enemy_walls[k] = refs[k - 1];
    // Slot 1 takes refs[10] and slot 10 takes refs[19], counting the array from 0.
    for (int k = 1; k <= kEnemySlots; ++k)
        mv.enemy_ants[k] = refs[k + 9];
    mv.beetle_target = refs[22];
    mv.nest_target = refs[23];
    mv.enemy_field = &field;
}

}  // namespace sotilas
