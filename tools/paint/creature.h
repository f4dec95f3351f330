#pragma once

#include <QImage>
#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

#include "palette.h"

namespace paint {

struct Ink {
    Ramp ramp;
    double factor = 1;
};

// A creature seen from above, built from shaded ellipsoids (head, thorax, abdomen...) and
// limbs (legs, antennae). Model units: the creature faces north (toward -y).
struct BodyPart {
    double cx, cy, rx, ry;
    Ramp ramp;
    double gloss = 0.5;
    double tilt = 0;  // degrees, clockwise, of the ellipse in the model
    // Optional surface pattern: given the point's place in the ellipse (a, b in [-1, 1]),
    // a ramp and a shade factor to paint it with instead, or nothing for the part's own.
    std::function<std::optional<Ink>(double a, double b)> pattern;
    double brightness = 0;  // added to the shade before choosing a tone
    // A tube: lit as a cylinder along its long axis, so a limb built of several pieces shades
    // as one round limb instead of a string of beads.
    bool tube = false;
};

inline BodyPart Part(double cx, double cy, double rx, double ry, Ramp ramp, double gloss,
                     double tilt = 0, double brightness = 0) {
    BodyPart p{cx, cy, rx, ry, ramp, gloss, tilt, {}, brightness, false};
    return p;
}

struct Limb {
    std::vector<QPointF> points;
    double width = 1.0;  // model units; only the smooth painter uses it fully
};

struct Creature {
    std::vector<BodyPart> parts;  // later parts lie on top
    std::vector<Limb> limbs;
    QRgb outline = 0xff000000u;
    QRgb limb_colour = 0xff000000u;
    Ramp limb_ramp = Ramp::Grey;  // for smooth paintings: legs in the body colour
    bool limbs_under = true;      // limbs drawn beneath the body
    double limb_shade = 0.35;
};

// Where the model lands: model point `pivot` goes to pixel point `at`, the model turned
// counter-clockwise on screen by `angle` degrees and scaled by `scale` pixels per unit.
struct Placement {
    QPointF pivot{9.5, 9.5};
    QPointF at{9.5, 9.5};
    double angle = 0;
    double scale = 1;
};

// Crisp pixel art: one-bit mask, palette tones, 1-pixel limbs and a 1-pixel dark outline.
void PaintPixelCreature(QImage& img, const Creature& c, const Placement& where,
                        bool diagonal_outline = false);
// Smooth painting with fractional alpha, for big pictures and desktop icons; `outline`
// is the outline width in pixels.
void PaintSmoothCreature(QImage& img, const Creature& c, const Placement& where, double outline);

// What an ant is painted in: head and thorax, gaster, the gaster of a dead one lying on its
// back, the outline and the legs.
struct AntColours {
    Ramp body, gaster, dead_gaster;
    QRgb outline, limb;
    Ramp limb_ramp;
};
// The player's scarlet ant and the brown enemies.
inline constexpr AntColours kRedAnt{Ramp::Red,   Ramp::Red,   Ramp::DarkRed,
                                    0xff240604u, 0xffc42a12u, Ramp::Red};
inline constexpr AntColours kBrownAnt{Ramp::Brown, Ramp::DarkBrown, Ramp::DarkBrown,
                                      0xff180c04u, 0xff4a2a10u,     Ramp::Brown};

// The game's ant, facing north in the 19x19 box.
Creature Ant(const AntColours& colours);
inline Creature Ant(bool red) {
    return Ant(red ? kRedAnt : kBrownAnt);
}
// A dead ant on its back with its legs curled, in a 15x15 box; `pose` varies the curl.
Creature DeadAnt(const AntColours& colours, int pose);
inline Creature DeadAnt(bool red, int pose) {
    return DeadAnt(red ? kRedAnt : kBrownAnt, pose);
}
// The yellow beetle in a 32x32 box; `step` 0..2 moves the legs.
Creature Beetle(int step);
// The bee in a 29x21 box, flying north.
Creature Bee();

}  // namespace paint
