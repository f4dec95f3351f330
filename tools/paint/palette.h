#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

namespace paint {

// The one palette every picture is snapped to: short ramps of one material each, dark to
// light, plus the sixteen system colours. 256-colour hardware is the look we are after.
enum class Ramp {
    Grey,
    Red,
    DarkRed,
    Brown,
    DarkBrown,
    Sand,
    Dune,
    Grass,
    Olive,
    Yellow,
    Toxic,
    Water,
    TileBlue,
    Tile,
    Brick,
    Mortar,
    Wood,
    Stone,
    Bun,
    Slime,
    Blue,
    Purple,
    Flesh,
    Glass,
    Gas,
    Acid,
    Chalk,
    System,
};

int RampSize(Ramp r);
// Entry i of the ramp, clamped to its ends.
QRgb Tone(Ramp r, int i);
// The ramp entry nearest to t in [0,1] (0 darkest).
QRgb Shade(Ramp r, double t);
// A colour between the ramp's entries, for painting before the final snap.
QRgb Blend(Ramp r, double t);

const std::vector<QRgb>& Palette();
QRgb Snap(QRgb c);
// Snaps every colour to the palette. A picture with alpha gets a one-bit mask: alpha is 0
// below `threshold` and 255 from it on.
void SnapImage(QImage& img, int threshold = 128);
bool InPalette(QRgb c);
// Masked pictures have sixteen colours at most: folds the rarest colour into its nearest
// neighbour until no more than `most` are left (transparent pixels do not count).
void LimitColours(QImage& img, int most);

}  // namespace paint
