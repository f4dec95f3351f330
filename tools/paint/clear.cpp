// The player's pictures in clear colours, under clear/ with the names of the usual ones: the
// same ant, outline, legs and size, in a chalk white. Seen through any of the common kinds of
// colour blindness the scarlet ant turns a dull olive, as dark as the lawn and the sand; a
// white one keeps its distance from every ground and every enemy for every eye, because it
// differs in lightness, not in hue.

#include "creature.h"
#include "paint.h"

namespace paint {
namespace {

// Legs and all, as the scarlet ant is red all over: the legs are a good part of its pixels.
constexpr AntColours kChalkAnt{Ramp::Chalk, Ramp::Chalk, Ramp::Chalk,
                               0xff141414u, 0xfff2f2f2u, Ramp::Chalk};

}  // namespace

void PaintClearSprites(Pictures& out) {
    for (int k = 1; k <= 16; ++k)
        out[Numbered("clear/p", k)] = AntPicture(kChalkAnt, k);
    out["clear/hahmo_death"] = DeadPicture(kChalkAnt, 1, 20);
    out["clear/Image1"] = AntIcon(25, -30, kChalkAnt);
}

}  // namespace paint
