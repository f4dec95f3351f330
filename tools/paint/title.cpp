// The title picture: the red ant faces the brown ants coming out of their nest.

#include <QPainter>

#include <cmath>

#include "art.h"
#include "creature.h"
#include "paint.h"
#include "palette.h"

namespace paint {

// Paints the title scene back to front into one opaque image and stores it as alkukuv: ground and
// nest, stone, brown ants, bee with sugar, red ant with acid, then the fade to black. The ground
// tiles maa1 and maa2 must already be in the map. Creatures, stone and sugar are first drawn on
// transparent layers as large as the picture, so that their alpha can also give their shadows,
// which go down before them. The nest centre also clips the ant in the hole, and the sugar's
// visible pixels are remembered so the final dimming can pass them by.
void PaintTitle(Pictures& out) {
    const int w = 408, h = 241;
    QImage img(w, h, QImage::Format_RGB32);
    // grass, from the game's own tile
    const QImage& grass = out.at("maa2");
    // Both tiles are read modulo 128, so each must be at least 128 pixels wide and high.
    const QImage& sand = out.at("maa1");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, grass.pixel(x % 128, y % 128));
    }
    // a bare patch round the nest on the right, and the nest's mound and opening
    const QPointF nest(318, 112);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Squeezing dx turns circles of equal d into ellipses a quarter wider than high: d =
            // 16 lies 20 pixels to the side but 16 up or down.
            const double dx = (x - nest.x()) / 1.25, dy = y - nest.y();
            const double a = std::atan2(dy, dx);
            const double d = std::hypot(dx, dy);
            // The sine gives the patch three lobes, swinging its radius between 46 and 58 before
            // the noise roughens it.
            const double rim = 52 + 6 * std::sin(3 * a + 1) + 8 * (Noise(x, y, 16, 501, 128) - 0.5);
            QRgb c = img.pixel(x, y);
            if (d < rim) {
                const QRgb s = sand.pixel(x % 128, y % 128);
                c = Mix(s, Tone(Ramp::Brown, 3), 0.35);
                // the mound rises toward the opening, lit from the top left
                const double hump = std::max(0.0, 1 - d / 34);
                // How far this spot lies toward the top left, from about 1 there to -1 at the
                // bottom right: dx = dy = -10 gives 0.99. The tiny term avoids dividing by zero at
                // the centre.
                const double lit = -(dx + dy) / (d + 1e-6) * 0.7;
                if (hump > 0)
                    c = Mix(c, lit > 0 ? Tone(Ramp::Sand, 7) : Tone(Ramp::Brown, 2),
                            hump * std::abs(lit) * 0.8);
                // Inside the opening the colour is set anew, so the mound's shading does not show
                // there. Depth goes from 0 at the edge to 1 at the centre, and the black is
                // complete from depth 0.625, which is d = 6, inward.
                if (d < 16) {
                    const double depth = 1 - d / 16;
                    // Runs from -1 at the top left wall to 1 at the bottom right, which moves the
                    // blend between 0.05 and 0.65.
                    const double far = (dx + dy) / (d * 1.414 + 1e-6);
                    c = Mix(Blend(Ramp::DarkBrown, 0.35 + 0.3 * far), 0xff000000u,
                            std::min(1.0, depth * 1.6));
                }
            } else if (d < rim + 5) {
                c = Mix(c, Tone(Ramp::Grass, 1), 0.35);
            }
            img.setPixel(x, y, c);
        }
    }
    // a stone at the back, a few blades in front of it
    {
        QImage stone = Supersample(w, h, 2, [](QPainter& p) {
            // The focal point sits up and left of the centre, which puts the highlight on the side
            // the light comes from.
            const QRadialGradient g =
                Shaded(QRadialGradient(QPointF(168, 34), 40, QPointF(150, 20)),
                       {{0, QColor(Tone(Ramp::Stone, 7))},
                        {0.6, QColor(Tone(Ramp::Stone, 4))},
                        {1, QColor(Tone(Ramp::Stone, 1))}});
            p.setPen(QPen(QColor(Tone(Ramp::Stone, 0)), 1));
            p.setBrush(g);
            p.drawEllipse(QPointF(168, 34), 34, 22);
        });
        // speckles and pits in the stone
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb s = stone.pixel(x, y);
                // Thin edge pixels keep their plain colour; only the well covered ones get a
                // texture.
                if (qAlpha(s) < 200) continue;
                const double n = Noise(x, y, 64, 502, 128), g = (Hash(x, y, 503) & 255) / 255.0;
                // The weight falls to zero at n = 0.5, where the two tones change over, so no seam
                // shows between them.
                QRgb c = Mix(s, n > 0.5 ? Tone(Ramp::Stone, 6) : Tone(Ramp::Stone, 2),
                             std::abs(n - 0.5) * 0.8);
                // Of the 256 values of g, 18 lie above 0.93 and 16 below 0.06, so about one pixel
                // in fourteen turns light and one in sixteen dark.
                if (g > 0.93) c = Mix(c, Tone(Ramp::Stone, 8), 0.5);
                if (g < 0.06) c = Mix(c, Tone(Ramp::Stone, 1), 0.5);
                // Colour comes from the mix, alpha from the stone, so its soft edge survives.
                stone.setPixel(x, y, (c & 0xffffffu) | (s & 0xff000000u));
            }
        }
        QImage sshade = stone.copy();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                sshade.setPixel(x, y, qRgba(0, 0, 0, qAlpha(stone.pixel(x, y)) / 3));
        }
        Over(img, sshade, 5, 6);
        Over(img, stone);
    }
    // the brown ants come out of the nest toward the red ant
    struct Foe {
        QPointF at;
        double angle, scale;
    };
    // Later ants cover earlier ones. The last stands at the nest's centre and is the one still in
    // the hole.
    const Foe foes[] = {
        {{248, 150}, 70, 3.4}, {{300, 56}, 100, 3.0}, {{338, 190}, 50, 2.9}, {{318, 111}, 92, 2.6}};
    for (const Foe& f : foes) {
        // Found by its position, so the emerging ant must stay at index 3 and no other may share
        // its point.
        const bool emerging = f.at == foes[3].at;
        Placement at;
        at.at = f.at;
        at.angle = f.angle;
        at.scale = f.scale;
        QImage shadow(w, h, QImage::Format_ARGB32);
        shadow.fill(0);
        // Despite its name this layer holds the ant itself; its shadow is made from it in dark
        // below.
        PaintSmoothCreature(shadow, Ant(false), at, 1.6);
        if (emerging) {
            // only its head and front legs are out of the hole yet
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Uses the nest's own centre and squeeze, so the cut follows the opening.
                    // Within it, pixels right of x = 314 are cleared and the part to the left
                    // stays.
                    const double d = std::hypot((x - nest.x()) / 1.25, y - nest.y());
                    if (d < 15.5 && x > nest.x() - 4) shadow.setPixel(x, y, 0);
                }
            }
        }
        QImage dark = shadow.copy();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb s = shadow.pixel(x, y);
                // Black at two fifths of the ant's alpha: 255 becomes 102.
                if (qAlpha(s)) dark.setPixel(x, y, qRgba(0, 0, 0, qAlpha(s) * 2 / 5));
            }
        }
        if (!emerging) Over(img, dark, 4, 5);
        Over(img, shadow);
    }
    // the bee brings a lump of sugar
    QImage sugar_seen;  // where the sugar shows, kept white past the dimming below
    {
        // white sugar: even its shaded side is a cool white; crystals glint on its faces
        const QImage sugar = Supersample(w, h, 3, [](QPainter& p) {
            // Everything in this callback lands 5 pixels lower than written, so the top corner at
            // y 54 appears at 59.
            p.translate(0, 5);  // hanging below the bee, where it shows
            p.setPen(QPen(QColor(Tone(Ramp::Grey, 12)), 0.5));
            p.setBrush(QColor(Tone(Ramp::Grey, 15)));
            QPolygonF top;
            top << QPointF(208, 58) << QPointF(220, 54) << QPointF(230, 58) << QPointF(218, 62);
            p.drawPolygon(top);
            p.setBrush(QColor(Tone(Ramp::Grey, 15)));
            QPolygonF left;
            left << QPointF(208, 58) << QPointF(218, 62) << QPointF(218, 73) << QPointF(208, 69);
            p.drawPolygon(left);
            p.setBrush(QColor(Tone(Ramp::TileBlue, 6)));
            QPolygonF right;
            right << QPointF(218, 62) << QPointF(230, 58) << QPointF(230, 69) << QPointF(218, 73);
            p.drawPolygon(right);
            Rng rng(171);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 26; ++i) {
                const int face = i % 3;
                // Staying between 0.1 and 0.9 keeps the grains off the edges of a face. All draws
                // share one sequence, so an extra call here would move every later grain.
                const double u = rng.Uni(0.1, 0.9), v = rng.Uni(0.1, 0.9);
                QPointF at;
                // The corner (208, 58) plus u and v times the two edges of the top face; u = v =
                // 0.5 gives its middle, (219, 58). The other faces work alike, with v running 11
                // pixels down.
                if (face == 0) at = QPointF(208 + 12 * u + 10 * v, 58 - 4 * u + 4 * v);
                if (face == 1) at = QPointF(208 + 10 * u, 58 + 4 * u + 11 * v);
                if (face == 2) at = QPointF(218 + 12 * u, 62 - 4 * u + 11 * v);
                const bool glint = rng.Int(3) == 0;
                p.setBrush(QColor(glint ? Tone(Ramp::Grey, 15) : Tone(Ramp::TileBlue, 4)));
                p.drawRect(QRectF(at, QSizeF(glint ? 0.9 : 0.7, glint ? 0.9 : 0.7)));
            }
            // one bright star on the lit corner
            p.setBrush(QColor(Tone(Ramp::Grey, 15)));
            // Two bars crossing at (209.8, 63) before the shift.
            p.drawRect(QRectF(209.2, 61.2, 1.2, 3.6));
            p.drawRect(QRectF(208, 62.4, 3.6, 1.2));
        });
        // a soft shadow: the lump's own shape, spread and faint
        QImage shade(w, h, QImage::Format_ARGB32);
        shade.fill(0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int a = 0, n = 0;
                for (int k = -3; k <= 3; ++k) {
                    for (int j = -3; j <= 3; ++j) {
                        // Averages the lump's alpha over 7 by 7 pixels centred 9 left and 12 up,
                        // so the shadow falls right and below. Samples outside the picture are not
                        // counted in n.
                        const int sx = x - 9 + j, sy = y - 12 + k;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                        a += qAlpha(sugar.pixel(sx, sy));
                        ++n;
                    }
                }
                // A sum above zero means at least one sample was taken, so n is not zero here.
                if (a > 0) shade.setPixel(x, y, qRgba(0, 0, 0, a / n * 2 / 5));
            }
        }
        Over(img, shade);
        Over(img, sugar);
        Placement at;
        // The same pivot as in BeePicture, the middle of the bee's 29x21 box; the ants leave
        // theirs at the default.
        at.pivot = {14.5, 10.5};
        at.at = {219, 44};
        at.angle = 8;
        at.scale = 2.1;
        QImage bee(w, h, QImage::Format_ARGB32);
        bee.fill(0);
        PaintSmoothCreature(bee, Bee(), at, 1.3);
        sugar_seen = sugar.copy();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Keeps only nearly solid sugar that the bee does not cover. The lump's soft edges
                // dim with the rest of the picture.
                if (qAlpha(sugar.pixel(x, y)) < 250 || qAlpha(bee.pixel(x, y)) > 0)
                    sugar_seen.setPixel(x, y, 0);
            }
        }
        QImage bshade = bee.copy();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // the bee's shadow falls past the lump it holds, not on it
                const bool on_sugar =
                    x + 14 < w && y + 20 < h && qAlpha(sugar.pixel(x + 14, y + 20));
                // The test looks at the spot where this pixel will land, so its 14 and 20 must
                // match the offset given to Over below.
                bshade.setPixel(x, y, on_sugar ? 0 : qRgba(0, 0, 0, qAlpha(bee.pixel(x, y)) / 4));
            }
        }
        Over(img, bshade, 14, 20);
        Over(img, bee);
    }
    // the red ant, big, in front, spitting acid at the nearest of them
    {
        Placement at;
        at.at = {112, 140};
        at.angle = -72;
        at.scale = 6.4;
        QImage ant(w, h, QImage::Format_ARGB32);
        ant.fill(0);
        PaintSmoothCreature(ant, Ant(true), at, 2.2);
        QImage dark = ant.copy();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb s = ant.pixel(x, y);
                dark.setPixel(x, y, qRgba(0, 0, 0, qAlpha(s) * 2 / 5));
            }
        }
        // Coming after the brown ants and the bee, the red ant and its shadow lie over them where
        // they meet.
        Over(img, dark, 7, 8);
        Over(img, ant);
        QImage acid = Supersample(w, h, 3, [](QPainter& p) {
            p.setPen(Qt::NoPen);
            const QPointF drops[] = {{184, 122}, {204, 128}, {222, 134}};
            for (int i = 0; i < 3; ++i) {
                const QPointF d = drops[i];
                // The drops shrink as they fly: 4.6, 3.9 and 3.2 pixels.
                const double r = 4.6 - i * 0.7;
                // the game's own drop: its glowing acid green
                const QColor glow(Tone(Ramp::Acid, 1));
                p.setBrush(Shaded(QLinearGradient(d - QPointF(16, 4.5), d),
                                  {{0, QColor(glow.red(), glow.green(), glow.blue(), 0)},
                                   {1, QColor(glow.red(), glow.green(), glow.blue(), 200)}}));
                p.save();
                p.translate(d);
                p.rotate(16);
                p.drawEllipse(QPointF(-8, 0), 10, r * 0.75);
                p.restore();
                p.setPen(QPen(QColor(Tone(Ramp::Toxic, 1)), 0.8));
                p.setBrush(QColor(Tone(Ramp::Acid, 1)));
                p.drawEllipse(d, r, r * 0.9);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(Tone(Ramp::Acid, 2)));
                p.drawEllipse(d - QPointF(r * 0.3, r * 0.3), r * 0.4, r * 0.35);
            }
        });
        Over(img, acid);
    }
    // the picture sits on black: its edges fade into it, light falls from the top left
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Measured from pixel centres, so both sides fade alike: the first and the last column
            // are each 0.5 from the edge. The fade is 34 pixels wide at the sides and 30 at top
            // and bottom.
            const double ex = std::min(x + 0.5, w - x - 0.5) / 34.0;
            const double ey = std::min(y + 0.5, h - y - 0.5) / 30.0;
            double f = std::clamp(std::min(ex, ey), 0.0, 1.0);
            // Smooths the ramp at both ends: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay as
            // they are.
            f = f * f * (3 - 2 * f);
            // Falls from 1.05 at the top left to about 0.70 at the bottom right; the cap below
            // keeps it from going past full strength.
            const double light = 1.05 - 0.25 * std::hypot(x / double(w), y / double(h));
            QRgb c = Mix(0xff000000u, img.pixel(x, y), f * std::min(1.0, light));
            // The sugar takes its undimmed colour back but is still dithered like the rest.
            if (qAlpha(sugar_seen.pixel(x, y)) != 0) c = img.pixel(x, y);
            img.setPixel(x, y, Dither(c, x, y, 14));
        }
    }
    // Works on the finished picture, so a new layer belongs before the fading loop above.
    SnapImage(img);
    out["alkukuv"] = img;
}

}  // namespace paint
